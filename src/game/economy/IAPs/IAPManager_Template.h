#pragma once

#include "game/economy/IAPs/IAPEvents.h"
#include "game/foundation/core/Singleton.h"

namespace game {

class UnProductedIAP;

struct IAPSettings {
    bool UseIAP = true;
    /// How often the store's start is attempted in all, but at least once; -1 for no limit.
    int Retries = -1;
    /// Seconds of real time between a failed start and the next.
    float RetryWaitTime = 30;

    void Fields(Archive& ar) { RECORD_FIELDS(ar, UseIAP, Retries, RetryWaitTime); }
};

/// Sells the catalogue's products through the store, and reports each step as a
/// `GEvent_IAPS_PurchaseStatus`. A product's catalogue key is its store id.
///
/// A purchase is granted, then saved, and only then finished with the store, which reports it again at
/// every start until it is. So it is never lost, and the transaction ids in the profile keep it from
/// being doubled.
class IAPManager_Template : public SingletonPersistant<IAPManager_Template> {
public:
    using StoreProduct = platform::StoreProduct;

    enum class PurchaseResponse {
        IapPurchaseRequestSent,
        IapsNotInitialized,
        IapNotFound,
        IapsInactive,
        AnotherPuchaseInProgress,
    };

    static constexpr const char* prefsPathFromResources = "IAPSettings";
    /// The app has left the foreground for a purchase.
    static inline bool MinimizedForIAP = false;

    /// Each gives the catalogue key first.
    Signal<const std::string&, const StoreProduct&> OnPurchaseCompleted;
    Signal<const std::string&, PurchaseFailureReasonIAP> OnPurchaseHasFailed;
    Signal<const std::string&> OnFakeButtonPressed;

    /// Starts the store once remote configuration has delivered the catalogue and the profile is loaded. Null
    /// means the defaults.
    void Initialize(const std::shared_ptr<const IAPSettings>& record);

    bool UseIAP() const { return settings.UseIAP; }
    bool isInitialized() const { return _Products.has_value(); }
    /// The store's product list has been read, which it is as soon as the store is ready.
    bool areInternalProductsHealthy() const { return isInitialized(); }
    /// The product can be bought now.
    bool KeyExists(const std::string& key) const { return UseIAP() && FindProduct(key); }
    /// The catalogue's products that the store sells. Before it is ready: none, and an error.
    std::vector<StoreProduct> Products() const;
    /// The player has this product that is sold only once, whether bought as itself or as its twin.
    bool Owns(const UnProductedIAP& product) const;
    /// From a request until the store reports its outcome.
    bool Purchasing() const { return purchasing_; }

    PurchaseResponse Purchase(const std::string& key);
    PurchaseResponse Purchase(const StoreProduct* product);
    /// There is nothing to do: the store reports what the player owns at every start.
    void RestorePurchases() {}
    void FakeButtonClicked(const std::string& productID) { OnFakeButtonPressed.Raise(productID); }

    /// Buying the product would remove the ads.
    virtual bool ContainsNoAds(const std::string& id) const = 0;
    virtual int AmountOfCoinsGained(const std::string& product) const = 0;

    /// The sign of the currency with that ISO 4217 code, or else the code itself.
    static std::string GetIsoCurrency(const std::string& code);

    /// What the store calls. Answers whether the purchase may be finished with it.
    bool ProcessPurchase(const platform::StorePurchase& purchase);
    void OnPurchaseFailed(const StoreProduct& product, platform::PurchaseFailureReason storeReason);

protected:
    /// Makes what has been granted last. Answers whether that worked.
    virtual bool PurchaseComplete() = 0;
    void OnAppFocus(bool focused) override;

    std::vector<std::string> ExcludedFromNoAds;

private:
    Routine StartUp();
    void InitializePurchasing();
    platform::StoreListener MakeListener();
    void OnInitialized(const std::vector<StoreProduct>& products);
    void OnInitializeFailed(platform::InitializationFailureReason reason);
    void Initialize_UnProducted_Prices(bool debug) const;

    const StoreProduct* FindProduct(const std::string& key) const;
    std::optional<PurchaseResponse> Refusal() const;
    /// Logs the search, for tracing a purchase that granted nothing.
    bool IsInCatalogue(const std::string& purchased) const;
    bool FinishPurchase(const platform::StorePurchase& purchase);
    bool ValidateAndGrantNoAds(const std::string& key) const;

    IAPSettings settings;
    std::optional<std::vector<StoreProduct>> _Products;
    /// The lasting products that the store has reported in this run, a twin under its product's key.
    std::vector<std::string> owned_;
    int _retries = 0;
    bool purchasing_ = false;
    RoutineHandle timeOut_, retry_;
};

}  // namespace game
