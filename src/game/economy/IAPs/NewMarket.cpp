/*
 * Runs the shop's window. Opening it subscribes to purchases, lists the products and starts the
 * fades; a purchase or the end of a sale lists them anew. Slates are pooled for each group and
 * reused, so a listing first hides them all. Opening and closing are routines that share one fade
 * flag, so their fades must not overlap. OnDisable drops the subscriptions.
 */
#include "game/economy/IAPs/NewMarket.h"

#include "engine/scene/Templates.h"
#include "engine/ui/Text.h"
#include "game/Ads/Core/AdManager_Template.h"
#include "game/economy/IAPs/IAPIds.h"
#include "game/economy/IAPs/IAPManager_Template.h"
#include "game/economy/IAPs/NewMarketSlate.h"
#include "game/foundation/TimeSystem/TimeSystem.h"
#include "game/foundation/core/Extensions.h"
#include "game/foundation/core/Profile.h"
#include "game/online/services/FB_Controller.h"
#include "game/presentation/TavloLocalization/Localization.h"
#include "game/toolkit/PopUps/PopUp_Template.h"
#include "game/toolkit/Toasts/Toast.h"
#include "game/toolkit/ui/FadeCanvas.h"
#include "game/toolkit/ui/FakeFadePopUp.h"

namespace game {
namespace {

using ZorvanAds::Internal::AdManager_Template;

// The length of one fade. Opening and closing each play two in a row, so with a curtain either
// takes about a second.
constexpr float kFadeSeconds = 0.5f;

}  // namespace

void NewMarket::InitializePopUp() {
    auto* manager = IAPManager_Template::i();
    if (!manager || !manager->isInitialized()) {
        Toast::ShowToast(Localization::Translate("<MARKET_NOT_READY>"));
        return Owner().SetActive(false);
    }
    AdManager_Template::Banner_Hide();
    // Unique, because the shop can be initialised again without an OnDisable in between, and one
    // purchase must not be handled twice.
    manager->OnPurchaseCompleted.AddUnique(this, &NewMarket::Purchase_Listener);
    RegeneratePopUp();
    // A close that is still under way would otherwise go on to deactivate the shop that has just
    // been reopened.
    closing_.Stop();
    RestartRoutine(opening_, Open());
}

void NewMarket::ClosePopUp() {
    if (!closing_.Running()) RestartRoutine(closing_, Close());
}

void NewMarket::OnDisable() {
    if (auto* manager = IAPManager_Template::i()) manager->OnPurchaseCompleted.RemoveAll(this);
    ShowCountdown(false);
}

void NewMarket::RegeneratePopUp() {
    // Read once, so that the three groups and the countdown agree even if the sale expires during
    // the listing.
    const bool onSale = Profile::instance()->Sale()->isOnSale();
    List(Bundles, MarketTypeEnum::Bundle, onSale);
    List(Bees, MarketTypeEnum::Bees, onSale);
    List(Coins, MarketTypeEnum::Coins, onSale);
    ShowFreeCurrencyPopUp = true;
    ShowCountdown(onSale);
}

void NewMarket::List(Group& group, MarketTypeEnum type, bool onSale) {
    for (const auto& slate : group.Pool) slate->Owner().SetActive(false);
    group.RT_ToSpawn->SetActive(false);
    // A product is listed if its own sale state equals the shop's: during a sale only the twins
    // pass, otherwise only products without a pair of prices.
    for (const auto& [id, product] : IAPIds::IAPs()) {
        if (product->market_type != type || product->Sale.isOnSale() != onSale || !product->hasProduct)
            continue;
        group.RT_ToSpawn->SetActive(true);
        GiveMeSlate(group).Initialize(std::bind_front(&NewMarket::SlateClicked, this), product, RewardsIMG);
        FB_Controller::LogViewContentEvent(id, product->Iso_Currency(), product->Price().ToDouble());
    }
}

NewMarketSlate& NewMarket::GiveMeSlate(Group& group) {
    // Slates are taken in the order of their making, which is also their order on the screen.
    for (const auto& slate : group.Pool) {
        // An active slate is one already taken by this listing, which is why List hides the whole
        // pool first.
        if (slate->Owner().ActiveSelf()) continue;
        slate->Owner().SetActive(true);
        return *slate;
    }
    return *group.Pool.emplace_back(
        Templates::Instantiate(group.Original, *group.RT_ToSpawn)->Get<NewMarketSlate>());
}

void NewMarket::ShowCountdown(bool shown) {
    // Both subscriptions are dropped before they are made again, since every new listing during a
    // sale comes through here.
    TimeSystem::OnTimerUpdate.Remove(this, &NewMarket::UpdateDTO);
    GEvent_IAPS_SaleIsOver::UnregisterListener(this, &NewMarket::RegeneratePopUp);
    if (DTO_GO) DTO_GO->SetActive(shown);
    if (!shown) return;
    TimeSystem::OnTimerUpdate.Add(this, &NewMarket::UpdateDTO);
    GEvent_IAPS_SaleIsOver::RegisterListener(this, &NewMarket::RegeneratePopUp);
    // Fills the text at once; otherwise it would show an old value until the timer's next update.
    UpdateDTO(DateTime::Now());
}

void NewMarket::UpdateDTO(DateTime time) {
    // Clamped below: two seconds after the expiry the difference is -2 s, and the countdown shows
    // zero.
    const TimeSpan left = Profile::instance()->Sale()->SaleExpiryDate - time;
    DTO_Text->Content = Extensions::ToString_DaysToSeconds_digitalFormat(std::max(left, TimeSpan{}));
}

void NewMarket::SlateClicked(const UnProductedIAP& product) {
    if (auto* manager = IAPManager_Template::i()) manager->Purchase(product.id);
}

void NewMarket::Purchase_Listener() {
    RegeneratePopUp();
    // Must follow the new listing, which sets the flag to true. In the other order a buyer would
    // still get the free-currency pop-up on closing.
    ShowFreeCurrencyPopUp = false;
}

Routine NewMarket::Open() {
    myCG->Alpha = 0;
    myCG->Interactable = false;
    co_await FadeScene(1, 0);
    myCG->Interactable = true;
    co_await FadeSelf(0, 1);
}

Routine NewMarket::Close() {
    // Two fades at once would leave the scene as the slower one ends.
    co_await Until([this] { return !opening_.Running(); });
    myCG->Interactable = false;
    if (ShowFreeCurrencyPopUp) PopUp_Template::ShowAdvancedPopUp("CurrencyAdsPopUp");
    co_await FadeSelf(1, 0);
    PopUpFakeFade->SetAlpha(1);
    myCG->Alpha = 0;
    co_await FadeScene(0, 1);
    // The banner was hidden on opening. It returns here only if the free-currency pop-up was not
    // opened instead.
    if (!ShowFreeCurrencyPopUp) AdManager_Template::Banner_Show(false);
    Owner().SetActive(false);
}

Routine NewMarket::FadeScene(float from, float to) {
    const Ref<FadeCanvas> curtain = FadeCanvas::i();
    if (!curtain) co_return;
    // Set before the fade starts, so that a callback that came at once would not be overwritten
    // and leave the wait below without an end.
    fading_ = true;
    curtain->FadeTo(from, to, kFadeSeconds, WhileAlive(this, [this] { fading_ = false; }));
    // A scene that is left meanwhile never calls back.
    co_await Until([&] { return !fading_ || !curtain; });
}

Routine NewMarket::FadeSelf(float from, float to) {
    fading_ = true;
    PopUpFakeFade->FadeTo(from, to, kFadeSeconds, false, [this](float) { fading_ = false; });
    co_await Until([this] { return !fading_; });
}

}  // namespace game
