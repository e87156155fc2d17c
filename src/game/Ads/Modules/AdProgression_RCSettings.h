#pragma once

#include "game/online/RemoteConfig/RemoteConfigModel.h"

namespace game::RemoteConfig {

/// The pacing of the ads.
class AdProgression_RCSettings : public RemoteConfigModel {
public:
    static constexpr std::string_view RC_KEY = "ADS_3";

    /// Seconds between two interstitials.
    int TIME_WITHOUT_AD = 0;
    int THRLVL_BANNER = 0;
    /// Won levels from which the app-open ad of the start is shown.
    int THRLVL_INITIAL_INTERSTITIAL = 0;
    /// An object with an entry for each move between two places, such as "GAMEPLAY_SETTINGS". It is not
    /// stored, so a model from the cache has none.
    std::optional<Json> INTERSTITIAL_CHECKS;

    std::string_view key() const override { return RC_KEY; }

    void Fields(Archive& ar) {
        RECORD_FIELDS(ar, TIME_WITHOUT_AD, THRLVL_BANNER, THRLVL_INITIAL_INTERSTITIAL);
    }
};

}  // namespace game::RemoteConfig
