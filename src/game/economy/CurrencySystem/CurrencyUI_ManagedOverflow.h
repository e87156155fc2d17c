#pragma once

#include "game/economy/CurrencySystem/CurrencyUI.h"

namespace engine {
class ContentSizeFitter;
}

namespace game {

struct GEvent_IAPS_SaleStarted;

/// A balance label that keeps long numbers within a fixed width, and changes its icon during a sale.
class CurrencyUI_ManagedOverflow : public CurrencyUI {
public:
    /// The width of a number with more than `MaxDigits` digits.
    float MaxChildWidth = 285;
    int MaxDigits = 5;
    /// Optional: gives a shorter number its natural width.
    Ref<ContentSizeFitter> myContentFitter;
    /// The text's object.
    Ref<Object> ChildRT;
    /// Sales are followed only when all three are set. The badge is shown with the sale icon.
    Ref<Object> normalIcon, salesIcon, alertDailyGift;

    void ActiveSales(bool active);
    void ActiveDailyGift(bool active);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void ChangeText(int value) override;

private:
    void OnSalesStarted(const GEvent_IAPS_SaleStarted& event);
    void OnSalesOver() { ActiveSales(false); }
};

}  // namespace game
