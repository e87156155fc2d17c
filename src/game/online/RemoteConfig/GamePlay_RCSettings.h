#pragma once

#include "game/online/RemoteConfig/RemoteConfigModel.h"

namespace game::RemoteConfig {

/// Whether the hint and undo buttons need a rewarded ad first.
enum class AdPanelBehaviourEnum { AlwaysActive, LockedBehindAd };

class GamePlay_RCSettings : public RemoteConfigModel {
public:
    static constexpr std::string_view RC_KEY = "GAME_PLAY";

    /// Level numbers, separated by commas.
    std::optional<std::string> RATE_LEVELS;
    int WIN_AUTO_CONTINUE = 10;
    int GESTURES_ON_BYDEFAULT = 1;
    int SOUNDS_ON_BYDEFAULT = 1;
    int AUTOCOMPLETE_ON_BYDEFAULT = 1;
    int TIMECOUNTER_ON_BYDEFAULT = 1;
    int NOTIFICATIONS_ON_BYDEFAULT = 1;
    /// May hold a number that names no behaviour.
    AdPanelBehaviourEnum AD_PANEL_BEHAVIOR = AdPanelBehaviourEnum::AlwaysActive;

    std::string_view key() const override { return RC_KEY; }

    /// The levels at which the rate prompt may be offered; parsed on the first call.
    const std::vector<int>& LevelsToShowRate() const;
    /// Seconds until the win pop-up continues by itself; 0 or less means never.
    int Win_Auto_Continue() const { return WIN_AUTO_CONTINUE; }
    AdPanelBehaviourEnum AdPanelBehaviour() const { return AD_PANEL_BEHAVIOR; }

    // The switches of a new profile.
    bool GestureOnByDefault() const { return GESTURES_ON_BYDEFAULT > 0; }
    bool SoundsOnByDefault() const { return SOUNDS_ON_BYDEFAULT > 0; }
    bool AutoCompleteOnByDefault() const { return AUTOCOMPLETE_ON_BYDEFAULT > 0; }
    bool TimeCounterOnByDefault() const { return TIMECOUNTER_ON_BYDEFAULT > 0; }
    bool NotificationsOnByDefault() const { return NOTIFICATIONS_ON_BYDEFAULT > 0; }

    void Fields(Archive& ar) {
        RECORD_FIELDS(ar, RATE_LEVELS, WIN_AUTO_CONTINUE, GESTURES_ON_BYDEFAULT, SOUNDS_ON_BYDEFAULT,
                      AUTOCOMPLETE_ON_BYDEFAULT, TIMECOUNTER_ON_BYDEFAULT, NOTIFICATIONS_ON_BYDEFAULT,
                      AD_PANEL_BEHAVIOR);
    }

private:
    mutable std::optional<std::vector<int>> _ls;
};

}  // namespace game::RemoteConfig
