/*
 * Starts, ends and watches the one timed sale. Its start and its end are announced by events, and
 * while it runs it checks the expiry on the timer's updates, so that it ends itself.
 */
#include "game/economy/IAPs/IAP_Sale.h"

#include <fmt/format.h>

#include "game/economy/IAPs/IAPEvents.h"
#include "game/foundation/TimeSystem/TimeSystem.h"

namespace game {
namespace {

const char* NameOf(IAP_SaleType type) {
    return type == IAP_SaleType::None ? "None" : "Sale50percent";
}

}  // namespace

void IAP_Sale::SetSale(IAP_SaleType newType, DateTime expiryAt) {
    SaleExpiryDate = expiryAt;
    TypeOfSale = newType;

    GEvent_IAPS_SaleStarted event;
    event.Sale = this;
    event.Description = fmt::format("IAPS: Sale '{}' Started. Expiry At: {}", NameOf(newType),
                                    expiryAt.Format("%d/%m/%Y %-H:%M:%S"));
    event.FireEvent();
    UpdateSale();
}

void IAP_Sale::CancelSale(bool expired) {
    GEvent_IAPS_SaleIsOver event;
    event.Expired = expired;
    event.OldSaleType = std::exchange(TypeOfSale, IAP_SaleType::None);
    event.Description =
        fmt::format("IAPS: Sale '{}' {}", NameOf(event.OldSaleType), expired ? "expired" : "canceled");
    SaleExpiryDate = DateTime::Now();
    UpdateSale();
    // Fired last, when TypeOfSale is already None, so that a listener such as the shop's
    // RegeneratePopUp finds no sale running and lists the normal products.
    event.FireEvent();
}

void IAP_Sale::UpdateSale() {
    // Removed first, so that repeated calls leave one subscription at most.
    TimeSystem::OnTimerUpdate.Remove(this, &IAP_Sale::RefreshSale);
    if (isOnSale()) TimeSystem::OnTimerUpdate.Add(this, &IAP_Sale::RefreshSale);
}

void IAP_Sale::RefreshSale() {
    if (!isOnSale()) CancelSale(true);
}

}  // namespace game
