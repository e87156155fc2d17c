/*
 * Holds what the ad formats share: the checks before a load, the state of the running load, and
 * the way back from the services' threads. LoadAd hands over to the format's LoadTheAd, which has
 * to end in LoadSucceeded or LoadFailed, or _loading stays set. Listeners for a service pass
 * through OnMainThread, which wraps each callback with the thread handler that Configure stored.
 */
#include "game/Ads/Core/Ad_Video.h"

#include "game/Ads/Core/AdManager_Template.h"
#include "game/foundation/core/Trace.h"
#include "platform/BiddingPartner.h"
#include "platform/Device.h"

namespace game::ZorvanAds {
namespace {

template <class... Args>
void HandOver(const Internal::ChangeThread_Handler& changeThread, const Tracked& life,
              std::function<void(Args...)>& callback) {
    if (!callback) return;
    // The arguments are copied into the report, since the service's own call may be over when the
    // main thread runs it. The guard is asked when the report runs, not when it is queued, so a
    // wrapper that ends in between is not called.
    callback = [changeThread, guarded = WhileAlive(&life, callback)](Args... args) {
        const Action report = [guarded, args...] { guarded(args...); };
        changeThread ? changeThread(report) : report();
    };
}

template <class... Callbacks>
void HandOverEach(const Internal::ChangeThread_Handler& changeThread, const Tracked& life,
                  Callbacks&... callbacks) {
    (HandOver(changeThread, life, callbacks), ...);
}

}  // namespace

// Run this before a listener is wrapped: HandOver copies the thread handler at that moment, and a
// later change does not reach callbacks already handed out.
void Ad_Video::Configure(const Internal::AdConfig& conf, bool hasConsent, Internal::GetNoAds_Handler getNoAds,
                         Internal::ChangeThread_Handler changeThread) {
    Alias = conf.Alias;
    ID = conf.Real_AdUnitID;
    NoAdsDependant = conf.NoAdsDependant;
    consent = hasConsent;
    GetNoAds_Action = std::move(getNoAds);
    changeThreadAction = std::move(changeThread);
}

std::string Ad_Video::GetAdTypeString() const {
    using enum Internal::Ad_Type;
    const auto type = GetAdType();
    return std::string(type == Banner || type == Interstitial || type == Rewarded ? NameOf(type) : "Ad");
}

bool Ad_Video::Initialized() const {
    return !ID.empty() && Internal::AdManager_Template::Initialized;
}

bool Ad_Video::GetNoAds() const {
    return NoAdsDependant && GetNoAds_Action && GetNoAds_Action();
}

LoadAdResponse Ad_Video::LoadAd(bool PlayAfterLoad) {
    if (loading()) return LoadAdResponse::Loading;
    if (GetLoaded()) return LoadAdResponse::Loaded;
    if (GetNoAds()) return LoadAdResponse::NoAds;
    if (!Initialized()) return LoadAdResponse::NotInialziedError;
    if (showing) return LoadAdResponse::Showing;

    // Reached only by a load that really starts. LoadAd(true) during a running load answers
    // Loading and keeps the earlier choice; with an ad ready it answers Loaded and the caller has
    // to call Show.
    playAfter_loaded = PlayAfterLoad;
    // Set before LoadTheAd, because a load that fails within that call clears it again; set
    // afterwards, it would stay true.
    _loading = true;
    LoadTheAd();
    return LoadAdResponse::Started;
}

void Ad_Video::LoadSucceeded() {
    _loading = false;
    if (playAfter_loaded) Show();
}

void Ad_Video::ChangeThread(Action act) const {
    HandOver(changeThreadAction, *this, act);
    Call(act);
}

platform::AdListener Ad_Video::OnMainThread(const Tracked& life, platform::AdListener listener) const {
    // A callback left out of this list would run on the service's thread.
    HandOverEach(changeThreadAction, life, listener.Loaded, listener.FailedToLoad, listener.FailedToShow,
                 listener.Opening, listener.Impression, listener.Paid, listener.EarnedReward,
                 listener.Closed);
    return listener;
}

platform::BidListener Ad_Video::OnMainThread(const Tracked& life, platform::BidListener listener) const {
    HandOverEach(changeThreadAction, life, listener.Failed, listener.Succeeded);
    return listener;
}

platform::AdRequest Ad_Video::NewRequest(platform::AdExtras mediationExtras) const {
    platform::AdRequest request{{}, std::move(mediationExtras)};
    if (!consent) request.Extras["npa"] = std::string("1");
    return request;
}

void Ad_Video::LogWhenOnline(const std::string& what, const AdError& error) {
    if (platform::Get<platform::Device>().InternetReachable()) Trace::LogError_NoReport(what + error.Message);
}

}  // namespace game::ZorvanAds
