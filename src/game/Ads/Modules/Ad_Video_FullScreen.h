#pragma once

#include "game/Ads/Core/Ad_Video.h"

namespace game::ZorvanAds {

/// What interstitials, rewarded ads and rewarded interstitials share: one ad, which each show spends.
class Ad_Video_FullScreen : public Ad_Video {
public:
    std::string LastMediationClassName() const override { return ad_ ? ad_->AdapterClassName() : ""; }
    bool GetLoaded() const override { return !loading() && ad_ && ad_->IsLoaded(); }

protected:
    /// Replaces the ad. `listener` is called on the main thread, when the wrapper's state is up to date.
    void NewAd(platform::AdFormat format, platform::AdListener listener);
    /// Shows the ad now, or after the running load. With neither it starts a load, which `playAfterLoad`
    /// may follow with the show. The two lines are for the log: of a show now, and of one that waits.
    void ShowOrLoad(const char* shownLine, const char* waitingLine, bool playAfterLoad);
    /// Shows the loaded ad.
    virtual void ShowNow(const char* line);
    /// The show that waited for the load, once the ad is loaded.
    virtual void ShowOnLoad() { Show(); }

    std::unique_ptr<platform::Ad> ad_;
    /// A show is waiting for the next load that succeeds.
    bool playOnLoad = false;
};

}  // namespace game::ZorvanAds
