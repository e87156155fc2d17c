#pragma once

#include "game/Ads/Core/AdReceivers.h"
#include "game/Ads/Core/AdSettings.h"

namespace platform {
struct BidListener;
}

namespace game::ZorvanAds {

/// Drives one ad unit. The services report on threads of their own, and every report is handed whole to
/// the main thread, which is the only one that touches a wrapper.
class Ad_Video : public Tracked {
public:
    std::string Alias;
    /// The ad unit's id; empty means not usable.
    std::string ID;
    /// The player agreed to personalised ads.
    bool consent = false;
    /// The unit is suppressed once the removal of ads is bought.
    bool NoAdsDependant = false;

    virtual Internal::Ad_Type GetAdType() const = 0;
    /// "Banner", "Interstitial", "Rewarded", or "Ad" for the other formats.
    std::string GetAdTypeString() const;
    /// The mediation adapter that served the current ad; empty without one.
    virtual std::string LastMediationClassName() const = 0;

    /// The unit has an id and the ads service has started.
    bool Initialized() const;
    /// The unit is suppressed now.
    bool GetNoAds() const;
    virtual bool GetLoaded() const = 0;
    virtual bool loading() const { return _loading; }
    bool isLoaded() const { return GetLoaded(); }
    bool isLoading() const { return loading(); }
    bool isShowing() const { return showing; }

    /// Starts a load, or answers why it does not.
    LoadAdResponse LoadAd(bool PlayAfterLoad);
    virtual void Show() = 0;

protected:
    /// Without `changeThread`, reports are handled on the thread that brings them.
    void Configure(const Internal::AdConfig& conf, bool hasConsent, Internal::GetNoAds_Handler getNoAds,
                   Internal::ChangeThread_Handler changeThread);

    /// The format's own loading. When that ends it calls one of the two completions below.
    virtual void LoadTheAd() = 0;
    void LoadSucceeded();
    void LoadFailed() { _loading = false; }

    void ChangeThread(Action act) const;
    /// The same callbacks for a service: each is handed to the main thread, and dropped there when `life`
    /// has ended.
    platform::AdListener OnMainThread(const Tracked& life, platform::AdListener listener) const;
    platform::BidListener OnMainThread(const Tracked& life, platform::BidListener listener) const;

    /// Without consent it asks for an ad that is not personalised.
    platform::AdRequest NewRequest(platform::AdExtras mediationExtras = {}) const;
    /// Failures are to be expected while offline, and are not logged then.
    static void LogWhenOnline(const std::string& what, const AdError& error);

    /// A full-screen ad of this unit is on the screen.
    bool showing = false;
    /// The running load is to be followed by `Show`.
    bool playAfter_loaded = false;

private:
    bool _loading = false;
    Internal::GetNoAds_Handler GetNoAds_Action;
    Internal::ChangeThread_Handler changeThreadAction;
};

}  // namespace game::ZorvanAds
