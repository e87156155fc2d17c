/*
 * Answers questions about the flow's settings whether or not a settings record has been loaded.
 * The getters go through one accessor that picks between the loaded record and a default-built
 * one, so callers need no null check. Nothing is cached: a getter called before start-up has set
 * `gameBehaviour` gives the defaults, and the same getter gives the record's value afterwards. One
 * getter departs from this and treats a missing record as a refusal.
 */
#pragma once

#include "game/progression/GameFlow/GameBehaviour.h"

namespace game {

/// The read-only view of its settings that the flow controller offers the rest of the game.
class GameBehaviourView {
public:
    /// Null until start-up has loaded it, and when it is missing.
    std::shared_ptr<GameBehaviour> gameBehaviour;

    /// The record, or a fresh one's values without it.
    const GameBehaviour& Behaviour() const {
        // Built at the first call and then shared by all views. It is const, so the defaults
        // cannot drift during the run.
        static const GameBehaviour kFresh;
        // The reference points into the record itself, so it must not be kept beyond the life of
        // the record that `gameBehaviour` holds.
        return gameBehaviour ? *gameBehaviour : kFresh;
    }

    // Without a record this is 0, not the -1 that turns migration off.
    int VersionCode() const { return Behaviour().VersionCode; }
    Orientation GB_Default_Orientation() const { return Behaviour().default_Orientation; }
    float WaitAfterAnimation() const { return Behaviour().WaitAfterAnimation; }
    LoadingMode SplashToMenu_LoadingScreen() const { return Behaviour().SplashToMenu_LoadingScreen; }
    LoadingMode MenuToGame_LoadingScreen() const { return Behaviour().MenuToGame_LoadingScreen; }
    LoadingMode GameToMenu_LoadingScreen() const { return Behaviour().GameToMenu_LoadingScreen; }
    LoadingMode SplashToGame_LoadingScreen() const { return Behaviour().SplashToGame_LoadingScreen; }
    LoadingMode GameToGame_LoadingScreen() const { return Behaviour().GameToGame_LoadingScreen; }
    LoadingMode MenuToMenuLevels_LoadingScreen() const { return Behaviour().MenuToMenuLevels_LoadingScreen; }
    LoadingMode MenuLevelsToMenu_LoadingScreen() const { return Behaviour().MenuLevelsToMenu_LoadingScreen; }
    bool NewProfilePanel() const { return Behaviour().NewProfilePanel; }
    bool ForceNewProfile() const { return Behaviour().ForceNewProfile; }
    bool ForceNewSession() const { return Behaviour().ForceNewSession; }
    // Without a record the threshold is 1, so only a full result counts as a win.
    float GB_LevelWonThreshold() const { return Behaviour().LevelWonThreshold; }
    auto GB_WinGameBehaviour() const { return Behaviour().WinGameBehaviour; }
    auto GB_LoseGameBehaviour() const { return Behaviour().LoseGameBehaviour; }
    auto GB_MergeWhenLoseBehaviour() const { return Behaviour().MergeWhenLoseBehaviour; }
    auto GB_NextLevelBehaviour() const { return Behaviour().NextLevelBehaviour; }
    bool GB_UseLevelSelector() const { return Behaviour().UseLevelSelector; }
    bool GB_UseLevelSelector_Debug() const { return Behaviour().UseLevelSelector_Debug; }
    bool GB_UseLevelsMenu() const { return Behaviour().UseMenuLevels; }
    bool GB_UseMenuLevels_Debug() const { return Behaviour().UseMenuLevels_Debug; }
    auto GB_WinGameBehaviourMenuLevels() const { return Behaviour().WinGameBehaviourMenuLevels; }
    auto GB_UnlockTileMode() const { return Behaviour().UnlockTileMode; }
    auto GB_UnlockLevelMode() const { return Behaviour().UnlockLevelMode; }
    int GB_xStars() const { return Behaviour().xStars; }
    bool GB_SaveAbortedLevelsOnHistory() const { return Behaviour().SaveAbortedLevelsOnHistory; }
    // Does not use `Behaviour()`: a fresh record says true, but with no record loaded this must
    // say false. The flow controller then neither writes the running session after an action nor
    // keeps it when the app pauses or quits.
    bool GB_SessionPersists() const { return gameBehaviour && gameBehaviour->SessionPersists; }
    bool GB_AutoLevelFinished() const { return Behaviour().AutoLevelFinished; }
    bool GB_UseMapQuests() const { return Behaviour().UseMapQuests; }
    bool GB_PlayButtonTakesToGame() const { return Behaviour().PlayButtonTakesToGame; }
    bool GB_BackButtonTakesToMenu() const { return Behaviour().BackButtonTakesToMenu; }
    bool GB_BackFromGameDiscardsSession() const { return Behaviour().BackFromGameDiscardsSession; }
    auto GB_ButtonToMap() const { return Behaviour().ButtonToMap; }
    std::string GB_Game_VersionCode() const { return Behaviour().Game_VersionCode; }
    auto GB_FixProfileSessionDiscrepancy() const { return Behaviour().FixDiscrepancy; }
    auto GB_EndGame_SceneToLoad() const { return Behaviour().EndGame_SceneToLoad; }
    auto GB_EndGame_Behaviour() const { return Behaviour().EndGame_Behaviour; }
    bool GB_EndGame_RemoveMapButton() const { return Behaviour().EndGame_RemoveMapButton; }
    bool GB_AvoidMenuScene() const { return Behaviour().AvoidMenuScene; }
    // Combined from two settings. With the defaults it is false, because `UseMenuLevels` is true
    // and overrules `_infinite_Levels`.
    bool GB_Infinite_Levels() const { return Behaviour().Infinite_Levels(); }
    bool GB_HandleStartSession() const { return Behaviour().HandleStartSession; }
};

}  // namespace game
