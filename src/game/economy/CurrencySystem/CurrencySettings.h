#pragma once

#include "game/foundation/core/SerializableDictionary.h"

namespace game {

/// Amounts by currency key.
using SerializedCurrencyDictionary = SerializableDictionary<std::string, int>;

struct CurrencySettings {
    /// What a player starts with. A currency that is not listed here cannot be earned.
    SerializedCurrencyDictionary InitialCurrencies;
    /// By cost alias.
    SerializedCurrencyDictionary Costs;

    void Fields(Archive& ar) { RECORD_FIELDS(ar, InitialCurrencies, Costs); }
};

}  // namespace game
