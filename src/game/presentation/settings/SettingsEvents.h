#pragma once

#include "game/foundation/core/GEvent.h"

namespace game {

/// The settings closed with a switch in another state than they opened with.
struct GEvent_Settings_SettingChanged : GEvent<GEvent_Settings_SettingChanged> {
    /// "Sound", "AutoComplete", "Gesture", "Time" or "Notifications".
    std::string SettingName;
    bool Active = false;
};

}  // namespace game
