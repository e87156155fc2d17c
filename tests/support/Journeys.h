#pragma once

#include "app/Driver.h"
#include "game/Ads/Core/ZorvanGDPRManager.h"
#include "game/progression/GameFlow/LoadingScreenManager_Template.h"
#include "game/table/CardTableEvents.h"

// The ways through the game that many tests share.

namespace test {

/// Waits until `target` is shown, gives it `settle` seconds, and taps it.
inline void TapWhenReady(app::Driver& game, const std::string& target, float settle = 0) {
    game.WaitFor(target);
    if (settle > 0) game.Wait(settle);
    game.Tap(target);
}

/// Waits until the loading screen has uncovered `scene`, which then takes input.
inline void ArriveAt(app::Driver& game, const std::string& scene) {
    game.WaitForScene(scene);
    game.WaitUntil([] { return !game::LoadingScreenManager_Template::InLoadingScreen; },
                   app::Driver::kPatience, "the end of the loading screen");
}

/// Waits for the consent question, and presses "YesButton" or "NoButton".
inline void AnswerConsent(app::Driver& game, const std::string& button) {
    TapWhenReady(game, button, 0.4f);
    game.WaitUntilGone(button);
}

/// Starts the game, with no level under way, and waits for the menu. A player who is asked for their
/// consent gives it.
inline void StartAtMenu(app::Driver& game) {
    using Consent = game::ZorvanGDPRManager;
    game.Boot();
    game.WaitUntil(
        [] {
            return Consent::GPDR_Popup_Opened ||
                   Consent::GDPR_Profile() != game::ZorvanGDPR::GDPRAnswerEnum::NoAnswer;
        },
        app::Driver::kPatience, "the consent check");
    if (Consent::GPDR_Popup_Opened) AnswerConsent(game, "YesButton");
    ArriveAt(game, "Menu");
}

/// Answers whatever comes before the deal, and waits until the cards lie. A new player says that they have
/// played before, and starts with the profile's draw mode and difficulty.
inline void ArriveAtTable(app::Driver& game) {
    struct Deal : engine::Tracked {
        bool Done = false;
    } deal;
    game::GEvent_Game_Initialize_PlayerInterface::RegisterListener(&deal, [&] { deal.Done = true; });
    const std::vector<std::string> answers = {"YesButton", "StartGame", "GotIt"};
    const auto asked = [&] {
        return std::ranges::find_if(answers, [&](const std::string& answer) { return game.CanTap(answer); });
    };
    while (true) {
        game.WaitUntil([&] { return deal.Done || asked() != answers.end(); }, app::Driver::kPatience,
                       "the deal");
        if (deal.Done) return;
        const std::string answer = *asked();
        game.Wait(0.4f);
        if (!game.CanTap(answer)) continue;  // It was already on its way out.
        // A player who is asked for a rating has played before, and declines.
        game.Tap(answer == "YesButton" && game.Sees("rate") ? "NoButton" : answer);
        game.Wait(0.2f);
    }
}

/// Starts the game, with no level under way, and goes from the menu to a dealt table.
inline void StartAtTable(app::Driver& game) {
    StartAtMenu(game);
    TapWhenReady(game, "Play");
    ArriveAtTable(game);
}

}  // namespace test
