#pragma once

#include <string_view>

#include "game/Prelude.h"

namespace game::RemoteConfig {

/// A record that is read from the JSON text of one remote key. Each model has that key as `RC_KEY`.
class RemoteConfigModel {
public:
    virtual ~RemoteConfigModel() = default;

    virtual std::string_view key() const = 0;
};

}  // namespace game::RemoteConfig
