#pragma once

#include <filesystem>
#include <glm/vec2.hpp>
#include <optional>
#include <string>

#include "engine/core/Math.h"

namespace platform {

/// The phone that the desktop plays.
struct DeviceOptions {
    static constexpr glm::ivec2 kDefaultSize{540, 960};

    /// Of the window. Without one it is `kDefaultSize`, or smaller where the display is.
    std::optional<glm::ivec2> Size;
    /// What a notch would cover, in the units of `Size`.
    engine::Insets SafeArea;
    /// Holds the data and, below "cache", the cache. Empty means the user's XDG folders.
    std::filesystem::path DataDir;
    bool Offline = false;
    /// Without a value the locale's region decides.
    std::optional<bool> Eu;
    /// Empty means that there is no remote configuration.
    std::string RemoteConfigUrl;
    /// Such as "es_ES". Without a value the environment decides.
    std::optional<std::string> Locale;
    /// A player sits at a real window. Off, the stand-ins only record what they would hand to the desktop.
    bool HasDisplay = false;
};

}  // namespace platform
