/*
 * Runs a banner from its settings to its removal. Initialize stores size, position and partner
 * IDs, so it has to precede the first load. LoadTheAd makes a fresh view and loads it directly or
 * after a partner's bid; whichever way the bid ends, LoadAfterBid goes on with the load. The
 * view's reports arrive through Listener, where EndLoad closes the load before the event is
 * announced. Show, Hide and Banner_Destroy share the view pointer and the shown flag.
 */
#include "game/Ads/Modules/Ad_Banner.h"

#include "game/foundation/core/Trace.h"

namespace game::ZorvanAds {
namespace {

constexpr const char* kSlotGroup = "SmartAmazonBanner";

}  // namespace

void Ad_Banner::Initialize(const Internal::AdConfig_Banner& conf, bool hasConsent,
                           Internal::GetNoAds_Handler getNoAds, Internal::ChangeThread_Handler changeThread,
                           Receiver* callbackReciever) {
    Configure(conf, hasConsent, std::move(getNoAds), std::move(changeThread));
    announce_.SetReceiver(callbackReciever);
    BannerSize = conf.BannerSize;
    BannerPosition = conf.BannerPosition;
    CustomAdSize = conf.CustomSize;
    AmazonID = conf.Real_Amazon_UUID;
    AmazonID_728 = conf.Real_Amazon_UUID_728;
    RegisterSlotGroup();
}

// Each slot is optional: with only AmazonID set the group holds the 320 by 50 slot, and with
// neither ID it is registered empty. An exception from the partner is logged and stops here, so
// Initialize still completes.
void Ad_Banner::RegisterSlotGroup() const {
    std::vector<platform::BidSlot> slots;
    if (!AmazonID.empty()) slots.push_back({320, 50, AmazonID});
    if (!AmazonID_728.empty()) slots.push_back({728, 90, AmazonID_728});
    try {
        platform::Get<platform::BiddingPartner>().AddSlotGroup(kSlotGroup, std::move(slots));
    } catch (const std::exception& failure) {
        Trace::LogErrorFormat("Ads: Amazon: Error en SlotGroup {0}", failure.what());
    }
}

std::string Ad_Banner::LastMediationClassName() const {
    return banner ? banner->Ad->AdapterClassName() : "";
}

// Without a view this gives 90 while Banner_Width gives 0, so the height cannot tell whether there
// is a banner; Exists can.
float Ad_Banner::Banner_Height() const {
    return banner ? banner->Ad->SizeInPixels().y : kHeightWithoutView;
}

float Ad_Banner::Banner_Width() const {
    return banner ? banner->Ad->SizeInPixels().x : 0;
}

platform::AdSize Ad_Banner::GetBannerAdSize() const {
    using enum platform::AdSize::Kind;
    // The custom width alone decides: {300, 250} gives a fixed 300 by 250 whatever BannerSize
    // says, while {0, 250} goes on to the switch.
    if (CustomAdSize.X > 0) return {Fixed, CustomAdSize.X, CustomAdSize.Y};
    switch (BannerSize) {
        case Internal::BannerType::LandscapeAdaptative: return {Landscape};
        case Internal::BannerType::PortraitAdaptative: return {Portrait};
        default: return {CurrentOrientation};
    }
}

void Ad_Banner::LoadTheAd() {
    // The view comes before its ad because the listener is bound to it. This assignment also
    // destroys the view of an earlier load.
    banner = std::make_unique<View>();
    banner->Ad = platform::Get<platform::AdService>().NewBanner(ID, GetBannerAdSize(), BannerPosition,
                                                                OnMainThread(*banner, Listener()));
    // True means that a bid is running and its callback will do the load. If the bid could not
    // start, the plain load below takes over.
    if (!AmazonID.empty() && !AmazonID_728.empty() && RequestBid()) return;
    banner->Ad->Load(NewRequest());
    ShowView();
    Trace::Log("Ads: Cargando Banner...");
}

bool Ad_Banner::RequestBid() {
    Trace::Log("Ads: Amazon: Sending Amazon Banner Request to UUID: " + AmazonID);
    const platform::BidListener listener{
        .Failed =
            [this](const std::string& message) {
                Trace::Log("Ads: Amazon: Amazon Banner Request failed For: " + AmazonID +
                           " error: " + message);
                LoadAfterBid(std::nullopt);
            },
        .Succeeded =
            [this](const platform::BidResponse& response) {
                Trace::Log("Ads: Amazon: Amazon Banner Request Sucess For: " + AmazonID);
                LoadAfterBid(response);
            },
    };
    // The old bid is dropped first, so that after an exception the pointer is null and the result
    // is false.
    amazonBanner.reset();
    try {
        amazonBanner = platform::Get<platform::BiddingPartner>().BidForBanner(
            kSlotGroup, OnMainThread(*banner, listener));
    } catch (const std::exception& failure) {
        Trace::LogErrorFormat("Ads: Amazon: Error en LoadSmartBanner {0}", failure.what());
    }
    return amazonBanner != nullptr;
}

// No response means a failed bid, which still leads to a load. An exception ends the load through
// LoadFailed, without announcing the event that Listener raises for a failure.
void Ad_Banner::LoadAfterBid(const std::optional<platform::BidResponse>& response) {
    try {
        banner->Ad->Load(NewRequest(amazonBanner->MediationExtras(response)));
    } catch (const std::exception& failure) {
        Trace::LogErrorFormat("Ads: Amazon: Error en {0} {1}", response ? "Success" : "failed",
                              failure.what());
        LoadFailed();
    }
}

void Ad_Banner::EndLoad(bool loaded) {
    if (amazonBanner) amazonBanner->DisposeAd();
    // The view's own retries report too, but complete nothing.
    if (loading()) loaded ? LoadSucceeded() : LoadFailed();
}

platform::AdListener Ad_Banner::Listener() {
    platform::AdListener on;
    on.Loaded = [this] {
        EndLoad(true);
        announce_(OnBannerLoaded, &Receiver::BannerLoaded);
    };
    on.FailedToLoad = [this](const AdError& error) {
        EndLoad(false);
        LogWhenOnline("Ads: Banner Failed To Load: ", error);
        announce_(OnBannerFailedToLoaded, &Receiver::BannerFailedToLoad, error);
    };
    on.Opening = [this] { announce_(OnBannerOpening, &Receiver::BannerOpening); };
    on.Paid = [this](const AdValue& value) { announce_(OnBannerPaidEvent, &Receiver::OnPaidEvent, value); };
    on.Closed = [this] { announce_(OnBannerClosed, &Receiver::BannerClosed); };
    return on;
}

void Ad_Banner::Show() {
    if (GetNoAds()) return;
    Trace::Log("ADS: Checking for BannerShow");
    if (_Banner_Shown) {
        Trace::Log("ADS: Another Banner is Shown");
    } else if (banner) {
        ShowView();
    } else {
        LoadAd(true);
    }
}

void Ad_Banner::ShowView() {
    banner->Ad->Show();
    _Banner_Shown = true;
}

void Ad_Banner::Hide() {
    playAfter_loaded = false;
    // Only ShowView sets the flag, and it needs a view, so a true flag makes the pointer usable
    // here. A second Hide does nothing to the view.
    if (std::exchange(_Banner_Shown, false)) banner->Ad->Hide();
}

void Ad_Banner::Banner_Destroy() {
    if (!banner) return;
    Trace::Log("ADS: Another Banner DESTROY");
    // Must come before the reset: Hide still uses the view when the banner is shown.
    Hide();
    banner.reset();
    LoadFailed();  // A load that was running will never report now.
}

}  // namespace game::ZorvanAds
