/*
 * Takes a purchase from the sheet to a receipt and reports each outcome to the listener. Buying on
 * the sheet leads to `Confirm`, which settles at once or parks the product until
 * `ResolveDeferred`; dismissing it leads to `Refuse`. `Settle` saves a receipt before it reports
 * success, and `FinishTransaction` later marks that receipt as finished. The receipts in memory
 * mirror the file, and `Initialize` has to run first, since it sets the listener and reads them.
 */
#include "platform/desktop/SandboxStore.h"

#include <fmt/format.h>

#include <algorithm>
#include <random>

#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "platform/Device.h"
#include "platform/Files.h"
#include "platform/desktop/OverlayStack.h"
#include "platform/desktop/StoreSheet.h"

namespace platform {
namespace {

SandboxListings Listings() {
    const auto record = engine::Resources::Load<SandboxListings>(SandboxListings::kResourceName);
    // Without the record there are no listings, so the store starts but sells nothing.
    return record ? *record : SandboxListings{};
}

// Gives a copy, because the listings it searches are gone when it returns.
std::optional<SandboxListings::Listing> FindListing(const std::string& id) {
    for (const auto& listing : Listings().Products) {
        if (listing.Id == id) return listing;
    }
    return std::nullopt;
}

/// Random rather than counted, since the profile remembers the ids for longer than the receipts may last.
std::string NewTransactionId() {
    std::random_device random;
    // Each number is padded to eight hex digits, which keeps the ids equally long: 0x2a and 0xff
    // give "sandbox-0000002a000000ff".
    return fmt::format("sandbox-{:08x}{:08x}", random(), random());
}

}  // namespace

SandboxStore::SandboxStore(const Device& device, OverlayStack& overlays)
    : device_(device), overlays_(overlays), file_(device.DataFolder() / "store.json") {}

void SandboxStore::Initialize(std::vector<ProductDefinition> products, StoreListener listener) {
    listener_ = std::move(listener);
    if (Fail) return Answer(listener_.OnInitializeFailed, InitializationFailureReason::PurchasingUnavailable);

    std::vector<StoreProduct> sold;
    for (const ProductDefinition& definition : products) {
        // A product without a listing is left out of what the listener is told, and no error is
        // raised for it.
        if (const auto listing = FindListing(definition.id))
            sold.push_back({definition, {listing->Cents, 2}, Listings().Currency});
    }
    ReadReceipts();
    Answer(listener_.OnInitialized, sold);
    // Comes after `OnInitialized`, so the listener is told of the products before the purchases of
    // them.
    Replay(sold);
}

// Reports the kept receipts again, finished or not. That restores lasting products and gives a
// purchase that was never finished another chance. A receipt whose product is no longer sold is
// passed over but kept.
void SandboxStore::Replay(const std::vector<StoreProduct>& products) {
    for (const Receipt& receipt : receipts_) {
        for (const StoreProduct& product : products) {
            if (product.definition.id == receipt.ProductId)
                Answer(listener_.OnPurchased, StorePurchase{product, receipt.TransactionId});
        }
    }
}

void SandboxStore::InitiatePurchase(const StoreProduct& product) {
    const auto listing = FindListing(product.definition.id);
    const auto sheet = std::make_shared<StoreSheet>();
    sheet->Title = listing ? listing->Title : product.definition.id;
    sheet->Price = product.localizedPrice.ToString(device_.Locale()) + " " + product.isoCurrencyCode;

    // What a dismissal will report. It stays a cancellation if the sheet can sell; each obstacle
    // below replaces it and leaves the sheet without `OnBuy`.
    auto reason = PurchaseFailureReason::UserCancelled;
    if (!device_.InternetReachable()) {
        sheet->Message = "There is no connection.";
        reason = PurchaseFailureReason::PurchasingUnavailable;
    } else if (!listing) {
        sheet->Message = "This item is not for sale.";
        reason = PurchaseFailureReason::ProductUnavailable;
    } else if (std::ranges::count(receipts_, listing->Id, &Receipt::ProductId) > 0) {
        sheet->Message = "You already own this item.";
        reason = PurchaseFailureReason::DuplicateTransaction;
    } else {
        sheet->Message = "This is a test purchase.";
        // The product is copied, since the sheet outlasts this call. The store is captured by
        // pointer and so has to outlive the sheet's callbacks.
        sheet->OnBuy = [this, product] { Confirm(product); };
    }
    sheet->OnDismiss = [this, product, reason] { Refuse(product, reason); };
    overlays_.Show(sheet);
}

void SandboxStore::Confirm(const StoreProduct& product) {
    if (!Defers) return Settle(product);
    // Held in memory alone: no receipt exists until the purchase is settled.
    deferred_ = product;
    Answer(listener_.OnPurchaseDeferred, product);
}

void SandboxStore::ResolveDeferred() {
    // Emptied before settling, so a second call does nothing.
    if (const auto product = std::exchange(deferred_, std::nullopt)) Settle(*product);
}

void SandboxStore::Settle(const StoreProduct& product) {
    // Read at this moment, so a deferred purchase meets the `Refusal` in force when it is
    // resolved, not when it was confirmed.
    if (Refusal) return Refuse(product, *Refusal);
    receipts_.push_back(
        {product.definition.id, NewTransactionId(), product.definition.type != ProductType::Consumable});
    // Success is reported once the receipt is on disk. If the game stops before it finishes the
    // transaction, the next start replays the purchase.
    if (WriteReceipts())
        return Answer(listener_.OnPurchased, StorePurchase{product, receipts_.back().TransactionId});
    // Keeps memory in step with the file: a purchase that could not be saved leaves no receipt and
    // is reported as failed.
    receipts_.pop_back();
    Refuse(product, PurchaseFailureReason::Unknown);
}

void SandboxStore::Refuse(const StoreProduct& product, PurchaseFailureReason reason) {
    Answer(listener_.OnPurchaseFailed, product, reason);
}

void SandboxStore::FinishTransaction(const std::string& transactionID) {
    const auto receipt = std::ranges::find(receipts_, transactionID, &Receipt::TransactionId);
    // The exchange marks the receipt and tells whether it was marked before, so an unknown id or a
    // repeated call writes nothing.
    if (receipt == receipts_.end() || std::exchange(receipt->Finished, true)) return;
    // A consumable may then be bought again, while a lasting product keeps its receipt as the
    // proof that it is owned.
    if (!receipt->Lasting) receipts_.erase(receipt);
    WriteReceipts();
}

bool SandboxStore::HasUnfinishedPurchases() const {
    // With no receipts `all_of` is true, so the answer is false.
    return !std::ranges::all_of(receipts_, &Receipt::Finished);
}

void SandboxStore::ReadReceipts() {
    try {
        // When `ReadFile` yields nothing, "[]" takes its place and the list comes out empty. If
        // parsing throws, the assignment does not happen and the receipts stay as they were.
        receipts_ = engine::FromJson<std::vector<Receipt>>(engine::ReadFile(file_).value_or("[]"));
    } catch (const engine::JsonError& error) {
        engine::Log::Error(fmt::format("The store's receipts cannot be read: {}", error.what()));
    }
}

bool SandboxStore::WriteReceipts() const {
    try {
        ReplaceFile(file_, engine::ToJson(receipts_));
        return true;
    } catch (const std::system_error& error) {
        engine::Log::Error(fmt::format("The store's receipts cannot be written: {}", error.what()));
        return false;
    }
}

}  // namespace platform
