#pragma once

#include "game/economy/CurrencySystem/CurrencyManager_Template.h"

namespace game {

/// Keeps the balances in the flow's profile.
class CurrencyManager : public CurrencyManager_Template {
public:
    static constexpr const char* MONEY = "Money";
    static constexpr const char* POWER = "Power";
    static constexpr const char* COST_HINT = "Hint";

protected:
    SerializedCurrencyDictionary* currentCurrency() override;
};

}  // namespace game
