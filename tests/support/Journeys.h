#pragma once

#include "app/Driver.h"
#include "game/progression/GameFlow/LoadingScreenManager_Template.h"

// The ways through the game that many tests share.

namespace test {

/// Waits until the loading screen has uncovered `scene`, which then takes input.
inline void ArriveAt(app::Driver& game, const std::string& scene) {
    game.WaitForScene(scene);
    game.WaitUntil([] { return !game::LoadingScreenManager_Template::InLoadingScreen; },
                   app::Driver::kPatience, "the end of the loading screen");
}

/// Starts the game, with no level under way, and waits for the menu.
inline void StartAtMenu(app::Driver& game) {
    game.Boot();
    ArriveAt(game, "Menu");
}

}  // namespace test
