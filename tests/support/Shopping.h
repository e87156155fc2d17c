#pragma once

#include "game/economy/IAPs/IAPManager_Template.h"
#include "support/Journeys.h"

namespace test {

/// Seconds that cover both of the shop's fades.
inline constexpr float kShopFades = 1.2f;

inline void WaitForStore(app::Driver& game) {
    using Manager = game::IAPManager_Template;
    game.WaitUntil([] { return Manager::i() && Manager::i()->isInitialized(); }, 100, "the store");
}

/// From the menu.
inline void OpenShop(app::Driver& game) {
    WaitForStore(game);
    game.Tap("Shop");
    game.Wait(kShopFades);
}

/// Presses a button of the store's sheet, and lets the answer reach the game.
inline void AnswerStore(app::Driver& game, const std::string& button = "StoreBuy") {
    TapWhenReady(game, button);
    game.Step(2);
}

}  // namespace test
