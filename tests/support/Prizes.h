#pragma once

#include "app/Driver.h"
#include "game/economy/CurrencySystem/CurrencyManager.h"
#include "game/economy/roulette/RouletteLootManager.h"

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

inline void TapWhenReady(app::Driver& game, const std::string& target) {
    game.WaitFor(target);
    game.Tap(target);
}

/// From the menu to a wheel that is turning.
inline void SpinTheWheel(app::Driver& game) {
    TapWhenReady(game, "Roulette");
    TapWhenReady(game, "RoulettePopUp/Spin");
}

}  // namespace test
