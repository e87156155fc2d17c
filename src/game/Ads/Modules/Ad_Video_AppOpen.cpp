/*
 * Keeps up to two app-open ads, one for each orientation class, and picks between them by how the
 * screen is turned at the moment of the call. LoadTheAd fills the slot of the current orientation,
 * Listener moves that slot from loading to loaded or empties it, and Show uses it if it is ready
 * and not stale. The callbacks hold on to the orientation of their load, so a turn of the device
 * does not lead them to the other slot.
 */
#include "game/Ads/Modules/Ad_Video_AppOpen.h"

#include "game/Ads/Core/AdManager_Template.h"
#include "game/foundation/core/Trace.h"

namespace game::ZorvanAds {
namespace {

bool IsLandscape(DeviceOrientation orientation) {
    return orientation == DeviceOrientation::LandscapeLeft ||
           orientation == DeviceOrientation::LandscapeRight;
}

}  // namespace

void Ad_Video_AppOpen::Initialize(const Internal::AdConfig_AppOpen& conf, bool hasConsent,
                                  Internal::GetNoAds_Handler getNoAds,
                                  Internal::ChangeThread_Handler changeThread, Receiver* callbackReciever) {
    Configure(conf, hasConsent, std::move(getNoAds), std::move(changeThread));
    announce_.SetReceiver(callbackReciever);
    Trace::Log("Ads: Ad get new AdUnitID: " + ID);
    AllowedOrientation = conf.AllowedOrientations;
}

bool Ad_Video_AppOpen::CheckOrientationAllowed(DeviceOrientation orientation) const {
    using enum Internal::AdConfig_AppOpen::AdConfig_OrientationEnum;
    // Unknown has to be refused first: IsLandscape gives false for it, so it would pass as
    // portrait below.
    if (orientation == DeviceOrientation::Unknown) return false;
    return AllowedOrientation == Both ||
           AllowedOrientation == (IsLandscape(orientation) ? Landscape : Portrait);
}

AppOpenAd_Wrapper* Ad_Video_AppOpen::GetWrapper(DeviceOrientation orientation) const {
    // The bool serves as the index: LandscapeRight gives true and so slot 1, and a known
    // orientation that is not landscape gives slot 0.
    return orientation == DeviceOrientation::Unknown ? nullptr : holders_[IsLandscape(orientation)].get();
}

void Ad_Video_AppOpen::DeleteWrapper(DeviceOrientation orientation) {
    if (GetWrapper(orientation)) holders_[IsLandscape(orientation)].reset();
}

// Empty before the first show, and again once the shown ad's wrapper is dropped, until a new load
// fills that slot.
std::string Ad_Video_AppOpen::LastMediationClassName() const {
    const auto* holder = GetWrapper(showingOrientation);
    return holder ? holder->Ad->AdapterClassName() : "";
}

bool Ad_Video_AppOpen::GetLoaded() const {
    const auto* holder = GetWrapper(Screen::Orientation());
    // Loading is tested before the age because LoadTime is set only when the load succeeds. An ad
    // loaded exactly four hours ago still counts; one a minute older does not.
    return holder && !holder->Loading && !holder->IsAdStale();
}

bool Ad_Video_AppOpen::loading() const {
    const auto* holder = GetWrapper(Screen::Orientation());
    return holder && holder->Loading;
}

void Ad_Video_AppOpen::LoadTheAd() {
    const DeviceOrientation orientation = Screen::Orientation();
    if (!CheckOrientationAllowed(orientation)) return LoadFailed();

    // Replaces whatever the slot held. The wrapper has to exist before the ad, since the listener
    // is bound to it.
    auto& holder = holders_[IsLandscape(orientation)] = std::make_unique<AppOpenAd_Wrapper>();
    holder->Ad = platform::Get<platform::AdService>().NewAppOpenAd(
        ID, orientation, OnMainThread(*holder, Listener(orientation)));
    holder->Ad->Load(NewRequest());
}

platform::AdListener Ad_Video_AppOpen::Listener(DeviceOrientation orientation) {
    platform::AdListener on;
    on.Loaded = [this, orientation] {
        AppOpenAd_Wrapper& holder = *GetWrapper(orientation);
        holder.LoadTime = DateTime::UtcNow();
        // Cleared before LoadSucceeded and the event, so that loading() no longer reports this
        // slot as busy when they run.
        holder.Loading = false;
        LoadSucceeded();
        announce_(OnAppOpenLoaded, &Receiver::AppOpenLoaded, orientation);
    };
    on.FailedToLoad = [this, orientation](const AdError& error) {
        LoadFailed();
        DeleteWrapper(orientation);
        LogWhenOnline("Ads: AdAppOpen Failed To Load: ", error);
        announce_(OnAppOpenFailedToLoad, &Receiver::AppOpenFailedToLoad, error, orientation);
    };
    on.FailedToShow = [this, orientation](const AdError& error) {
        DeleteWrapper(orientation);
        LogWhenOnline("Ads: AdAppOpen Failed To Open: ", error);
        announce_(OnAppOpenFailedToOpen, &Receiver::AppOpenFailedToOpen, error, orientation);
    };
    on.Opening = [this, orientation] { announce_(OnAppOpenOpening, &Receiver::AppOpenOpened, orientation); };
    on.Impression = [this, orientation] {
        announce_(OnAppOpenRecordImpression, &Receiver::AppOpenRecordImpression, orientation);
    };
    on.Paid = [this, orientation](const AdValue& value) {
        announce_(OnAppOpenPaidEvent, &Receiver::AppOpenPaidEvent, value, orientation);
    };
    on.Closed = [this, orientation] {
        // The spent ad goes before the event; in the other order, a load begun by a handler could
        // have its new wrapper deleted here.
        DeleteWrapper(orientation);
        announce_(OnAppOpenClosed, &Receiver::AppOpenClosed, orientation);
    };
    return on;
}

void Ad_Video_AppOpen::Show() {
    const DeviceOrientation orientation = Screen::Orientation();
    if (loading()) return;
    // With a running load ruled out, this means an empty slot or a stale ad, and DeleteWrapper
    // copes with both.
    if (!GetLoaded()) return DeleteWrapper(orientation);
    platform::Ad& ad = *GetWrapper(orientation)->Ad;
    if (!ad.IsLoaded()) return;  // It is on the screen already.
    showingOrientation = orientation;
    Internal::AdManager_Template::MinimizedForAd = true;
    ad.Show();
}

}  // namespace game::ZorvanAds
