#pragma once

#include <cstdint>
#include <glm/vec2.hpp>
#include <optional>
#include <string>

#include "platform/desktop/DeviceOptions.h"

namespace app {

enum class Program { Game, Drive };

struct Flags {
    platform::DeviceOptions Device;
    /// Only `Program::Drive` takes one.
    std::optional<std::uint32_t> Seed;
};

/// Empty when the flags only asked for the help or the version, which has then been printed. Throws
/// `std::runtime_error`, with one line that says what is wrong.
std::optional<Flags> ParseFlags(Program program, int argc, const char* const* argv);

/// Reads "WxH". Throws `std::runtime_error` for any other text, and for sides outside 1 to 8192.
glm::ivec2 ParseSize(const std::string& text);

}  // namespace app
