/*
 * Binds the members of the settings record to an archive through one list, so the whole record
 * goes through a single function.
 */
#include "game/progression/GameFlow/GameBehaviour.h"

namespace game {

void GameBehaviour::Fields(Archive& ar) {
    // A setting added to the struct must be added here too, or it keeps its built-in default
    // whatever the record says. The raw `_infinite_Levels` is listed, not the result of
    // `Infinite_Levels()`, which also depends on `UseMenuLevels`.
    RECORD_FIELDS(ar, VersionCode, default_Orientation, WaitAfterAnimation, SplashToMenu_LoadingScreen,
                  MenuToGame_LoadingScreen, GameToMenu_LoadingScreen, SplashToGame_LoadingScreen,
                  GameToGame_LoadingScreen, MenuToMenuLevels_LoadingScreen, MenuLevelsToMenu_LoadingScreen,
                  NewProfilePanel, ForceNewProfile, ForceNewSession, LevelWonThreshold, WinGameBehaviour,
                  LoseGameBehaviour, MergeWhenLoseBehaviour, NextLevelBehaviour, UseLevelSelector,
                  UseLevelSelector_Debug, UseMenuLevels, UseMenuLevels_Debug, WinGameBehaviourMenuLevels,
                  UnlockTileMode, UnlockLevelMode, xStars, SaveAbortedLevelsOnHistory, SessionPersists,
                  AutoLevelFinished, UseMapQuests, PlayButtonTakesToGame, BackButtonTakesToMenu,
                  BackFromGameDiscardsSession, ButtonToMap, Game_VersionCode, FixDiscrepancy,
                  EndGame_SceneToLoad, EndGame_Behaviour, EndGame_RemoveMapButton, AvoidMenuScene,
                  _infinite_Levels, HandleStartSession);
}

}  // namespace game
