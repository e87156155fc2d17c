/*
 * Extends the currency label with a width limit for long numbers and with icons that follow the
 * sale state. The base class calls `ChangeText` for each value shown, which is where the width is
 * settled. Sale events switch the icons while the label is enabled; the profile supplies the state
 * at the moment of enabling.
 */
#include "game/economy/CurrencySystem/CurrencyUI_ManagedOverflow.h"

#include "engine/ui/Layout.h"
#include "game/economy/IAPs/IAPEvents.h"
#include "game/foundation/core/Profile.h"

namespace game {

void CurrencyUI_ManagedOverflow::OnEnable() {
    CurrencyUI::OnEnable();
    // Without the full set of icons the label does not listen for sales and works as a plain
    // balance.
    if (!normalIcon || !salesIcon || !alertDailyGift) return;
    GEvent_IAPS_SaleStarted::RegisterListener(this, &CurrencyUI_ManagedOverflow::OnSalesStarted);
    GEvent_IAPS_SaleIsOver::RegisterListener(this, &CurrencyUI_ManagedOverflow::OnSalesOver);
    // A sale may have started or ended while the label was disabled and not listening, so the
    // state is read here.
    if (Profile* profile = Profile::instance()) ActiveSales(profile->Sale()->isOnSale());
}

void CurrencyUI_ManagedOverflow::OnDisable() {
    GEvent_IAPS_SaleStarted::UnregisterListener(this, &CurrencyUI_ManagedOverflow::OnSalesStarted);
    GEvent_IAPS_SaleIsOver::UnregisterListener(this, &CurrencyUI_ManagedOverflow::OnSalesOver);
    CurrencyUI::OnDisable();
}

void CurrencyUI_ManagedOverflow::ChangeText(int value) {
    // A minus sign takes the room of a digit.
    const bool tooLong = std::ssize(std::to_string(value)) > MaxDigits;
    // The fitter is on only while the number fits. With a `MaxDigits` of 4, both 12345 and -1234
    // are too long: the fitter goes off and the child gets the fixed width, keeping its height.
    if (myContentFitter) myContentFitter->SetEnabled(!tooLong);
    if (tooLong && ChildRT) ChildRT->SetSize({MaxChildWidth, ChildRT->Size().y});
    CurrencyUI::ChangeText(value);
}

void CurrencyUI_ManagedOverflow::OnSalesStarted(const GEvent_IAPS_SaleStarted& event) {
    ActiveSales(event.Sale->isOnSale());
}

void CurrencyUI_ManagedOverflow::ActiveSales(bool active) {
    if (normalIcon) normalIcon->SetActive(!active);
    if (salesIcon) salesIcon->SetActive(active);
    // The daily gift alert is switched together with the sale icon.
    ActiveDailyGift(active);
}

void CurrencyUI_ManagedOverflow::ActiveDailyGift(bool active) {
    if (alertDailyGift) alertDailyGift->SetActive(active);
}

}  // namespace game
