#pragma once

#include <filesystem>
#include <optional>

#include "engine/resources/Archive.h"
#include "platform/Store.h"
#include "platform/desktop/Faults.h"

namespace platform {

class Device;
class OverlayStack;

/// The settings record "SandboxStore": what a real store keeps in its developer's dashboard.
struct SandboxListings {
    struct Listing {
        std::string Id;
        std::string Title;
        int Cents = 0;

        void Fields(engine::Archive& ar) { RECORD_FIELDS(ar, Id, Title, Cents); }
    };

    static constexpr const char* kResourceName = "SandboxStore";

    std::string Currency;
    std::vector<Listing> Products;

    void Fields(engine::Archive& ar) { RECORD_FIELDS(ar, Currency, Products); }
};

/// A store that charges nothing. It asks on a sheet of its own, and keeps what is owned or unfinished in the
/// data folder. `Fail` fails its start; `Delay` holds back every answer.
class SandboxStore : public Store, public Faults {
public:
    /// The answer to a confirmed purchase, in place of the product.
    std::optional<PurchaseFailureReason> Refusal;
    /// A confirmed purchase waits for `ResolveDeferred`.
    bool Defers = false;

    SandboxStore(const Device& device, OverlayStack& overlays);

    void Initialize(std::vector<ProductDefinition> products, StoreListener listener) override;
    void InitiatePurchase(const StoreProduct& product) override;
    void FinishTransaction(const std::string& transactionID) override;

    void ResolveDeferred();
    bool HasUnfinishedPurchases() const;

private:
    struct Receipt {
        std::string ProductId;
        std::string TransactionId;
        /// The product stays owned after it is finished.
        bool Lasting = false;
        bool Finished = false;

        void Fields(engine::Archive& ar) { RECORD_FIELDS(ar, ProductId, TransactionId, Lasting, Finished); }
    };

    void ReadReceipts();
    bool WriteReceipts() const;
    void Replay(const std::vector<StoreProduct>& products);
    void Confirm(const StoreProduct& product);
    void Settle(const StoreProduct& product);
    void Refuse(const StoreProduct& product, PurchaseFailureReason reason);

    template <class Callback, class... Args>
    void Answer(const Callback& callback, Args... args) const {
        if (callback) Deliver([=] { callback(args...); });
    }

    const Device& device_;
    OverlayStack& overlays_;
    std::filesystem::path file_;
    StoreListener listener_;
    std::vector<Receipt> receipts_;
    std::optional<StoreProduct> deferred_;
};

}  // namespace platform
