#pragma once

#include "game/economy/IAPs/IAP_Sale.h"
#include "game/foundation/core/GEvent.h"
#include "platform/Store.h"

namespace game {

/// The game only ever reports the listed values.
using PurchaseFailureReasonIAP = platform::PurchaseFailureReason;

struct GEvent_IAPS_PurchaseStatus : GEvent<GEvent_IAPS_PurchaseStatus> {
    enum class PurchaseStatusEnum { Started, Completed, Failed };

    PurchaseStatusEnum State = PurchaseStatusEnum::Started;
    /// `Unknown` unless the purchase failed.
    PurchaseFailureReasonIAP Failed_Reason = PurchaseFailureReasonIAP::Unknown;
    /// The catalogue key.
    std::string Product;
    platform::StoreProduct ProductObject;
};

struct GEvent_IAPS_SaleStarted : GEvent<GEvent_IAPS_SaleStarted> {
    Ref<const IAP_Sale> Sale;
};

struct GEvent_IAPS_SaleIsOver : GEvent<GEvent_IAPS_SaleIsOver> {
    /// The sale ran out, rather than being cancelled.
    bool Expired = false;
    IAP_SaleType OldSaleType = IAP_SaleType::None;
};

}  // namespace game
