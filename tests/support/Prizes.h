#pragma once

#include "game/economy/CurrencySystem/CurrencyManager.h"
#include "game/economy/roulette/RouletteLootManager.h"
#include "support/Journeys.h"

namespace test {

inline int Balance(const std::string& currency) {
    return game::CurrencyManager::i()->GetCurrency(currency);
}

/// Gives one slice of the menu's wheel all the chances.
inline void RigWheel(int slice) {
    auto& loots = game::RouletteLootManager::LootTables().at(1).Loots;
    for (auto& loot : loots) loot.Chances = 0;
    loots.at(slice).Chances = game::RouletteLootManager::CHANCE_BASE();
}

/// From the menu to a wheel that is turning.
inline void SpinTheWheel(app::Driver& game) {
    TapWhenReady(game, "Roulette");
    TapWhenReady(game, "RoulettePopUp/Spin");
}

}  // namespace test
