#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/Decimal.h"
#include "platform/Services.h"

namespace platform {

enum class ProductType { Consumable, NonConsumable, Subscription };
enum class InitializationFailureReason { PurchasingUnavailable, NoProductsAvailable, AppNotKnown };

struct ProductDefinition {
    std::string id;
    ProductType type = ProductType::Consumable;
};

/// A product as the store sells it to this player.
struct StoreProduct {
    ProductDefinition definition;
    Decimal localizedPrice;
    /// ISO 4217, such as "EUR".
    std::string isoCurrencyCode;
};

/// A product that has been paid for.
struct StorePurchase {
    StoreProduct purchasedProduct;
    /// The same each time that this purchase is reported, and never that of another.
    std::string transactionID;
};

/// A newer store may give a number that is not listed.
enum class PurchaseFailureReason {
    PurchasingUnavailable,
    ExistingPurchasePending,
    ProductUnavailable,
    SignatureInvalid,
    UserCancelled,
    PaymentDeclined,
    DuplicateTransaction,
    Unknown,
};

/// How the store answers: always on the main thread, in a later frame than the request.
struct StoreListener {
    /// Gives those of the products asked for that the store sells.
    std::function<void(const std::vector<StoreProduct>&)> OnInitialized;
    std::function<void(InitializationFailureReason)> OnInitializeFailed;
    std::function<void(const StorePurchase&)> OnPurchased;
    std::function<void(const StoreProduct&, PurchaseFailureReason)> OnPurchaseFailed;
    /// The purchase awaits someone's approval; its outcome follows.
    std::function<void(const StoreProduct&)> OnPurchaseDeferred;
};

/// The in-app purchase store. Main thread only.
class Store {
public:
    virtual ~Store() = default;

    /// Once ready, the store reports again every purchase that is unfinished, and every lasting one that the
    /// player owns.
    virtual void Initialize(std::vector<ProductDefinition> products, StoreListener listener) = 0;
    /// Leaves the app for the store's own sheet.
    virtual void InitiatePurchase(const StoreProduct& product) = 0;
    /// Says that the player has, for good, what was bought.
    virtual void FinishTransaction(const std::string& transactionID) = 0;
};

}  // namespace platform
