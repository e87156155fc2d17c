#pragma once

#include "game/online/RemoteConfig/RemoteConfigManager.h"
#include "game/progression/GameFlow/GameFlow.h"
#include "support/Journeys.h"
#include "support/Positions.h"

// Ways to the table's pop-ups that spare a test the playing of a whole level.

namespace test {

/// Hint and undo then ask for a rewarded ad before they can be used.
inline void LockHelpBehindAds() {
    using namespace game::RemoteConfig;
    const auto settings =
        std::make_shared<GamePlay_RCSettings>(*game::RemoteConfigManager::GamePlaySettings());
    settings->AD_PANEL_BEHAVIOR = AdPanelBehaviourEnum::LockedBehindAd;
    game::RemoteConfigManager::SetSetting(settings);
}

inline game::LevelSession& CurrentSession() {
    return *game::GameFlow::i()->CurrentSession;
}

inline game::Klondike_Tableau& CurrentTableau() {
    return *CurrentSession().KlondikeTableau;
}

/// Eight cards are left, one of them hidden: sending the Queen of spades home makes it finishable.
inline const game::Layout kNearlyWon{
    .Stock = "qc qd qh",
    .Columns = "ks QS | KC | KD | KH",
    .Foundations =
        "AC 2C 3C 4C 5C 6C 7C 8C 9C TC JC | AD 2D 3D 4D 5D 6D 7D 8D 9D TD JD | "
        "AH 2H 3H 4H 5H 6H 7H 8H 9H TH JH | AS 2S 3S 4S 5S 6S 7S 8S 9S TS JS"};
/// Sending the Ace of hearts home is the last move.
inline const game::Layout kNearlyStuck{.Columns = "ks 5S | AH"};

/// From the menu, resumes `level` at that position.
inline void ResumeAt(app::Driver& driver, const game::Layout& layout, int level = 1) {
    const auto to = game::GameFlow::i()->CalculateGoToParameters({.LevelToGoTo = level});
    CurrentSession().StartSession(to.LevelToGoTo, to.RelativeLevel, to.Tile, to.FinalLevel);
    CurrentTableau() = game::Position(layout);
    game::Profile::instance()->FirstLevelStarted = true;
    ++game::Profile::instance()->Played_Levels;
    game::GameFlow::i()->GoToGame(level);
    ArriveAtTable(driver);
}

/// Plays the card to the first place that takes it, a foundation if there is one.
inline void PlayCard(const std::string& name) {
    game::Klondike_Tableau& tableau = CurrentTableau();
    const game::CardPtr card = game::CardOf(tableau, name);
    tableau.MoveCardTo(card, tableau.GiveMeValidPositions(card, false, false).at(0), false, true);
}

/// Presses a pop-up's button once the pop-up has come in.
inline void Answer(app::Driver& driver, const std::string& button) {
    TapWhenReady(driver, button, 0.3f);
}

/// From `kNearlyWon` to the win pop-up.
inline void WinByAutoComplete(app::Driver& driver) {
    PlayCard("QS");
    Answer(driver, "Finish");
    driver.WaitFor("Share");
}

}  // namespace test
