/*
 * Runs purchases from the store's start to the saved grant. StartUp waits for configuration and
 * profile, then InitializePurchasing hands the real catalogue entries and a listener to the store;
 * a failed start is retried on a timer. The product list in _Products is what marks the store as
 * ready, and Purchase refuses requests until it is there. Outcomes come back through the listener
 * to ProcessPurchase or OnPurchaseFailed, which end the pending request and raise the signals and
 * status events. Credited transaction ids live in the profile, while owned_ is rebuilt from the
 * store's reports in each run.
 */
#include "game/economy/IAPs/IAPManager_Template.h"

#include "game/Ads/Core/AdManager_Template.h"
#include "game/economy/CurrencySystem/CurrencyUI.h"
#include "game/economy/IAPs/IAPIds.h"
#include "game/foundation/core/Profile.h"
#include "game/foundation/core/Trace.h"
#include "game/online/RemoteConfig/RemoteConfigManager_Template.h"
#include "game/online/services/FB_Controller.h"

namespace game {
namespace {

using Status = GEvent_IAPS_PurchaseStatus::PurchaseStatusEnum;

/// Seconds of game time after which debug prices stand in for the store's.
constexpr float kStoreTimeOut = 5;
constexpr float kCountUpTime = 0.5f;

// Indexed by the enum's value, so the order must match PurchaseStatusEnum.
constexpr const char* kStatusNames[] = {"Started", "Completed", "Failed"};
constexpr const char* kStartFailureNames[] = {"PurchasingUnavailable", "NoProductsAvailable", "AppNotKnown"};
// The length of this table is also the limit that ToExtendedEnum checks, so it must grow together
// with the enum.
constexpr const char* kFailureNames[] = {
    "PurchasingUnavailable", "ExistingPurchasePending", "ProductUnavailable",   "SignatureInvalid",
    "UserCancelled",         "PaymentDeclined",         "DuplicateTransaction", "Unknown"};

PurchaseFailureReasonIAP ToExtendedEnum(platform::PurchaseFailureReason reason) {
    // A value outside the table becomes Unknown, which keeps NameOf within its bounds. The
    // unsigned cast also turns a negative value into one that is too large.
    return static_cast<std::size_t>(reason) < std::size(kFailureNames) ? reason
                                                                       : PurchaseFailureReasonIAP::Unknown;
}

const char* NameOf(PurchaseFailureReasonIAP reason) {
    return kFailureNames[static_cast<int>(reason)];
}

void FireStatus(Status state, const platform::StoreProduct& product,
                PurchaseFailureReasonIAP reason = PurchaseFailureReasonIAP::Unknown) {
    GEvent_IAPS_PurchaseStatus event;
    event.State = state;
    event.Failed_Reason = reason;
    event.Product = product.definition.id;
    event.ProductObject = product;
    event.Description =
        fmt::format("IAPs: Puchase \"{}\"{}", event.Product, kStatusNames[static_cast<int>(state)]);
    if (state == Status::Failed) event.Description += fmt::format(": {}", NameOf(reason));
    event.FireEvent();
}

std::vector<std::shared_ptr<UnProductedIAP>> RealEntries() {
    // Only the list is a copy. Its pointers lead to the catalogue's own entries, so prices set
    // through them are seen everywhere.
    auto entries = IAPIds::IAPs().Values();
    std::erase_if(entries, [](const auto& entry) { return entry->FakeIAP; });
    return entries;
}

const std::string& BaseKey(const UnProductedIAP& entry) {
    // Files a twin under the product it stands for, so that owning either counts as owning both.
    return entry.original_iap.empty() ? entry.id : entry.original_iap;
}

/// False when the transaction had been credited before.
bool CreditOnce(const UnProductedIAP& entry, const std::string& transactionID) {
    // Requires a profile. The id is added in memory here and becomes lasting only with the later
    // PurchaseComplete.
    std::vector<std::string>& credited = Profile::instance()->CreditedTransactions;
    if (std::ranges::count(credited, transactionID) > 0) return false;
    credited.push_back(transactionID);

    RewardData::GiveRewardsToPlayer(entry.Rewards());
    for (const RewardData& reward : entry.Rewards()) CurrencyUI::CatchUp(reward.Currency_Key, kCountUpTime);
    return true;
}

}  // namespace

void IAPManager_Template::Initialize(const std::shared_ptr<const IAPSettings>& record) {
    if (record) settings = *record;
    StartRoutine(StartUp());
}

Routine IAPManager_Template::StartUp() {
    // The store reports unfinished purchases only as it starts, so there must be a profile to take them.
    co_await Until(
        [] { return RemoteConfig::RemoteConfigManager_Template::firstUpdate && Profile::instance(); });
    InitializePurchasing();
}

void IAPManager_Template::InitializePurchasing() {
    // Does nothing once the store is ready, so a late retry is harmless.
    if (!UseIAP() || isInitialized()) return;
    // Clears both timers of the previous attempt, so that at most one retry and one time-out are
    // pending.
    retry_.Stop();
    timeOut_.Stop();

    std::vector<platform::ProductDefinition> definitions;
    for (const auto& entry : RealEntries()) definitions.push_back({entry->id, entry->type});
    Trace::Log("IAPs: Initializing IAP");
    platform::Get<platform::Store>().Initialize(std::move(definitions), MakeListener());

    // Debug prices only fill the display: _Products stays empty, so Purchase still answers
    // IapsNotInitialized. If the store becomes ready later, OnInitialized replaces them with real
    // prices.
    timeOut_ = After(kStoreTimeOut, [this] {
        if (!isInitialized()) Initialize_UnProducted_Prices(true);
    });
    if (Profile* profile = Profile::instance()) profile->Sale()->UpdateSale();
    ExcludedFromNoAds = IAPIds::EXCLUDED_NOADS();
}

platform::StoreListener IAPManager_Template::MakeListener() {
    // Ties each callback to this object's life, as the store may call long after this method has
    // returned.
    const auto bind = [this](auto method) { return WhileAlive(this, std::bind_front(method, this)); };
    const auto process = [this](const platform::StorePurchase& purchase) {
        // A false answer leaves the transaction open, and the store will report it again.
        if (ProcessPurchase(purchase))
            platform::Get<platform::Store>().FinishTransaction(purchase.transactionID);
    };
    return {.OnInitialized = bind(&IAPManager_Template::OnInitialized),
            .OnInitializeFailed = bind(&IAPManager_Template::OnInitializeFailed),
            .OnPurchased = WhileAlive(this, process),
            .OnPurchaseFailed = bind(&IAPManager_Template::OnPurchaseFailed),
            .OnPurchaseDeferred = nullptr};
}

void IAPManager_Template::OnInitialized(const std::vector<StoreProduct>& products) {
    // Must come before the prices are set, because FindProduct searches this list.
    _Products = products;
    Initialize_UnProducted_Prices(false);
}

void IAPManager_Template::OnInitializeFailed(platform::InitializationFailureReason reason) {
    Trace::LogWarningFormat("IAPs: OnInitializeFailed {0}", kStartFailureNames[static_cast<int>(reason)]);
    // With Retries at 3, the first two failures schedule another start and the third gives up, so
    // there are three starts in all. With 0 the first failure is the last. With -1 the counter
    // stays at 0 and there is no limit.
    if (_retries < settings.Retries) ++_retries;
    if (settings.Retries != -1 && _retries >= settings.Retries) return;

    const std::string attempt = settings.Retries > 0 ? fmt::format(" {}", _retries) : "";
    Trace::LogErrorFormat("IAPs: Retrying Attempt{0} in {1} seconds", attempt, settings.RetryWaitTime);
    // Runs on real time, so a paused or slowed game does not delay the retry.
    retry_ = After(
        settings.RetryWaitTime, [this] { InitializePurchasing(); }, Clock::Real);
}

void IAPManager_Template::Initialize_UnProducted_Prices(bool debug) const {
    const auto entries = RealEntries();
    for (const auto& entry : entries) {
        const StoreProduct* product = FindProduct(entry->id);
        // An entry that the store does not list is marked as having no product and keeps the price
        // it had.
        entry->hasProduct = debug || product;
        if (debug) {
            entry->Initialize_Price(entry->Debug_Price, entry->Debug_Iso_Currency);
        } else if (product) {
            entry->Initialize_Price(product->localizedPrice, product->isoCurrencyCode);
        }
    }
    // A pass of its own, so that all prices are in place before the first sale is set up.
    for (const auto& entry : entries) entry->Initialize_Sale();
}

std::vector<platform::StoreProduct> IAPManager_Template::Products() const {
    if (_Products) return *_Products;
    Trace::LogError("IAPs: Products called when NOT initialized!");
    return {};
}

const platform::StoreProduct* IAPManager_Template::FindProduct(const std::string& key) const {
    // The pointer returned below leads into _Products and is valid only until that list is
    // replaced.
    if (!_Products) return nullptr;
    const auto found =
        std::ranges::find(*_Products, key, [](const auto& each) { return each.definition.id; });
    return found == _Products->end() ? nullptr : &*found;
}

bool IAPManager_Template::Owns(const UnProductedIAP& product) const {
    const std::string& key = BaseKey(product);
    // The profile's flag counts as ownership even if the store has not reported the product in
    // this run.
    if (key == IAPIds::NOADS_IAP() && Profile::instance() && Profile::instance()->NoAds) return true;
    return std::ranges::count(owned_, key) > 0;
}

std::optional<IAPManager_Template::PurchaseResponse> IAPManager_Template::Refusal() const {
    if (!UseIAP()) return PurchaseResponse::IapsInactive;
    // Checked before readiness, so a second request during a purchase is turned away without an
    // error in the log.
    if (purchasing_) return PurchaseResponse::AnotherPuchaseInProgress;
    if (isInitialized()) return std::nullopt;
    Trace::LogError("IAPs: Purchase called when NOT initialized!");
    return PurchaseResponse::IapsNotInitialized;
}

IAPManager_Template::PurchaseResponse IAPManager_Template::Purchase(const std::string& key) {
    if (const auto refusal = Refusal()) return *refusal;
    if (const StoreProduct* product = FindProduct(key)) return Purchase(product);
    Trace::LogError("IAPs: Purchase called: Product not found");
    return PurchaseResponse::IapNotFound;
}

IAPManager_Template::PurchaseResponse IAPManager_Template::Purchase(const StoreProduct* product) {
    // Callers can reach this overload directly, so it checks for itself; the overload by key has
    // then checked twice, without side effects.
    if (const auto refusal = Refusal()) return *refusal;
    if (!product) {
        Trace::LogError("IAPs: Product null");
        return PurchaseResponse::IapNotFound;
    }
    // Set before the request goes out: if the store answered within the call, setting purchasing_
    // afterwards would block all later purchases.
    purchasing_ = MinimizedForIAP = true;
    platform::Get<platform::Store>().InitiatePurchase(*product);
    FireStatus(Status::Started, *product);
    return PurchaseResponse::IapPurchaseRequestSent;
}

void IAPManager_Template::OnAppFocus(bool focused) {
    if (focused) MinimizedForIAP = false;
}

bool IAPManager_Template::ProcessPurchase(const platform::StorePurchase& purchase) {
    // Cleared before anything can return, so the player can buy again whatever becomes of this
    // purchase.
    purchasing_ = false;
    // Without a profile there is nowhere to put the grant, so the purchase stays open with the
    // store.
    if (!Profile::instance()) return false;
    // A product outside the catalogue answers true without granting anything, so it is finished
    // and not reported again.
    return !IsInCatalogue(purchase.purchasedProduct.definition.id) || FinishPurchase(purchase);
}

bool IAPManager_Template::IsInCatalogue(const std::string& purchased) const {
    int index = 0;
    for (const auto& [key, entry] : IAPIds::IAPs()) {
        Trace::LogFormat("IAPs: Checking key[{0}]:'{1}' against purchase: {2}", index, key, purchased);
        if (FindProduct(key)) {
            Trace::LogFormat("IAPs: Product List contains: {0}", key);
            Trace::LogFormat("IAPs: Checking inner def[{0}]:'{1}' against purchase: {2}", index, key,
                             purchased);
            Trace::LogFormat("IAPs: {0} is {1} to {2}", purchased, key == purchased ? "equal" : "not equal",
                             key);
        } else {
            Trace::LogFormat("IAPs: Product List does not contains: {0}", key);
        }
        // Also without the store's list, which a purchase may come before.
        if (key == purchased) return true;
        ++index;
    }
    return false;
}

bool IAPManager_Template::FinishPurchase(const platform::StorePurchase& purchase) {
    const StoreProduct& product = purchase.purchasedProduct;
    // At relies on the check in IsInCatalogue, which ProcessPurchase makes first.
    const UnProductedIAP& entry = *IAPIds::IAPs().At(product.definition.id);
    // False for a purchase that is merely reported again. Its rewards are then skipped, but the
    // ads, the ownership and the completion events below are still handled.
    const bool isNew = CreditOnce(entry, purchase.transactionID);
    ValidateAndGrantNoAds(entry.id);
    // The same key may be added more than once; Owns only asks whether it is there.
    if (entry.type != platform::ProductType::Consumable) owned_.push_back(BaseKey(entry));
    // Comes after the rewards, the transaction id and the ads flag, so that one save covers them
    // all.
    const bool saved = PurchaseComplete();

    // What is owned comes back at every start, and is no new revenue.
    if (isNew)
        FB_Controller::LogPurchased(entry.id, product.isoCurrencyCode, product.localizedPrice.ToDouble());
    OnPurchaseCompleted.Raise(entry.id, product);
    FireStatus(Status::Completed, product);
    return saved;
}

bool IAPManager_Template::ValidateAndGrantNoAds(const std::string& key) const {
    // Also false when the ads are already off, so a repeated report changes nothing here. An
    // override must answer false without a profile, because the profile is used unchecked below.
    if (!ContainsNoAds(key)) {
        Trace::LogFormat("IAPs: {0} does not contains 'NoAds'", key);
        return false;
    }
    Trace::LogFormat("IAPs: {0} contains 'NoAds' Disabling Ads now... ", key);
    Profile::instance()->NoAds = true;
    ZorvanAds::Internal::AdManager_Template::Banner_Hide();
    return true;
}

void IAPManager_Template::OnPurchaseFailed(const StoreProduct& product,
                                           platform::PurchaseFailureReason storeReason) {
    // A failure ends the request as well; otherwise Refusal would turn away every later purchase.
    purchasing_ = false;
    const std::string& key = product.definition.id;
    const PurchaseFailureReasonIAP reason = ToExtendedEnum(storeReason);
    Trace::LogErrorFormat("IAPs: Purchasing {0} Failed! Reason: {1}", key, NameOf(reason));
    // The player owns the product already.
    if (reason == PurchaseFailureReasonIAP::DuplicateTransaction && ValidateAndGrantNoAds(key))
        PurchaseComplete();

    // Listeners also hear of a duplicate transaction as a failure, even when it has just removed
    // the ads.
    OnPurchaseHasFailed.Raise(key, reason);
    FireStatus(Status::Failed, product, reason);
}

}  // namespace game
