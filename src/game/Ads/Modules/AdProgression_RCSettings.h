#pragma once

#include "game/online/RemoteConfig/RemoteConfigModel.h"

namespace game::RemoteConfig {

/// The pacing of the ads.
class AdProgression_RCSettings : public RemoteConfigModel {
public:
    /// An entry of the pacing table, in won levels. A negative number means never.
    struct Check {
        /// From here on an interstitial is shown.
        int Minimum = -1;
        /// From here on it is a video.
        int Video = -1;

        bool operator==(const Check&) const = default;
    };
    struct Needed {
        bool Static = false, Video = false;

        bool operator==(const Needed&) const = default;
    };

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

    // Each reports an error when there is no table.

    bool IsInterstitialCheckKey(const std::string& key) const;
    /// An entry that is missing or unreadable is reported, and never shows.
    Check GetInterstitialCheckMin(const std::string& key) const;
    /// The interstitials that some check may ask for with `levelID` won levels, or will begin to at the next.
    Needed HasToPreload(int levelID) const;

    void Fields(Archive& ar) {
        RECORD_FIELDS(ar, TIME_WITHOUT_AD, THRLVL_BANNER, THRLVL_INITIAL_INTERSTITIAL);
    }

private:
    bool HasTable() const;
    /// Reads a whole number, or a text such as "3" or "3,10".
    static std::optional<Check> _deserializeKey(const Json& value, const std::string& key);
};

}  // namespace game::RemoteConfig
