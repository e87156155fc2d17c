#pragma once

#include "game/Prelude.h"
#include "game/toolkit/ui/Orientation.h"

namespace game {

enum class LoadingMode { LoadingScreen, Sync, ASync };
enum class WinGameBehaviourEnum { ContinueToNextLevel, BackToMenuAfterLevel };
enum class WinGameBehaviourMenuLevelsEnum {
    ContinueUntilTileCompleted,
    ContinueToNextLevel,
    BackToMenuAfterLevel
};
enum class LoseGameBehaviourEnum { BackToMenu, RestartLevel, GoToNextLevel };
enum class MergeWhenLoseGameBehaviourEnum { DiscardSessionBenefits, MergeBenefits };
enum class NextLevelBehaviourEnum { MostRecentSession, GreaterLevelEverBeated };
enum class UnlockLevelModeEnum { NextLevel, NextLevelForced, AllLevels, AfterFirst };
/// How many levels of a tile open the next: all, or `xStars`.
enum class UnlockTileModeEnum { AllStars, XStars };
/// After the last level: random levels, known as level 0, or a fresh start.
enum class EndGameBehaviourEnum { LoadLevel0, ResetProfileLevels };
enum class EndGameBehaviourSceneLoadEnum { NextLevel, GoToHome, GoToMap };
enum class ButtonToMapEnum { Never, Always, DisabledOnFirstPlay };
enum class FixProfileSessionDiscrepancy { DontFix, MatchProfileToSession, KillSession };

/// The flow's settings record, "GameBehaviour".
struct GameBehaviour {
    /// The data version of this build. A profile of an older one is migrated at start-up; -1 migrates
    /// nothing.
    int VersionCode = 0;
    Orientation default_Orientation = Orientation::Portrait;
    float WaitAfterAnimation = 1;

    LoadingMode SplashToMenu_LoadingScreen = LoadingMode::Sync;
    /// Also from a level to the map.
    LoadingMode MenuToGame_LoadingScreen = LoadingMode::LoadingScreen;
    LoadingMode GameToMenu_LoadingScreen = LoadingMode::LoadingScreen;
    LoadingMode SplashToGame_LoadingScreen = LoadingMode::LoadingScreen;
    LoadingMode GameToGame_LoadingScreen = LoadingMode::LoadingScreen;
    LoadingMode MenuToMenuLevels_LoadingScreen = LoadingMode::LoadingScreen;
    LoadingMode MenuLevelsToMenu_LoadingScreen = LoadingMode::LoadingScreen;

    /// The menu greets a new profile with a panel.
    bool NewProfilePanel = true;
    /// For development: start-up ignores the file, and overwrites it.
    bool ForceNewProfile = false;
    bool ForceNewSession = false;
    /// The least result, from 0 to 1, that counts as a win.
    float LevelWonThreshold = 1;
    /// Without the level map.
    WinGameBehaviourEnum WinGameBehaviour = WinGameBehaviourEnum::ContinueToNextLevel;
    LoseGameBehaviourEnum LoseGameBehaviour = LoseGameBehaviourEnum::BackToMenu;
    MergeWhenLoseGameBehaviourEnum MergeWhenLoseBehaviour =
        MergeWhenLoseGameBehaviourEnum::DiscardSessionBenefits;
    NextLevelBehaviourEnum NextLevelBehaviour = NextLevelBehaviourEnum::MostRecentSession;
    /// Without the level map, the menu lists the levels to choose from; for debugging, all of them.
    bool UseLevelSelector = true;
    bool UseLevelSelector_Debug = false;
    /// The level map is used; for debugging, with everything unlocked.
    bool UseMenuLevels = true;
    bool UseMenuLevels_Debug = false;
    WinGameBehaviourMenuLevelsEnum WinGameBehaviourMenuLevels =
        WinGameBehaviourMenuLevelsEnum::ContinueUntilTileCompleted;
    UnlockTileModeEnum UnlockTileMode = UnlockTileModeEnum::AllStars;
    UnlockLevelModeEnum UnlockLevelMode = UnlockLevelModeEnum::NextLevel;
    int xStars = 0;
    bool SaveAbortedLevelsOnHistory = true;
    /// A running level survives leaving it and restarting the game.
    bool SessionPersists = true;
    /// A finished level moves on at once instead of waiting for its pop-up to close.
    bool AutoLevelFinished = false;
    bool UseMapQuests = false;
    /// With the level map: play leads to the next level, and leaving a level to the menu, instead of to the
    /// map.
    bool PlayButtonTakesToGame = false;
    bool BackButtonTakesToMenu = false;
    bool BackFromGameDiscardsSession = false;
    ButtonToMapEnum ButtonToMap = ButtonToMapEnum::DisabledOnFirstPlay;
    std::string Game_VersionCode;
    /// What start-up does when the saved level does not fit the profile's progress.
    FixProfileSessionDiscrepancy FixDiscrepancy = FixProfileSessionDiscrepancy::MatchProfileToSession;
    EndGameBehaviourSceneLoadEnum EndGame_SceneToLoad = EndGameBehaviourSceneLoadEnum::NextLevel;
    EndGameBehaviourEnum EndGame_Behaviour = EndGameBehaviourEnum::LoadLevel0;
    bool EndGame_RemoveMapButton = false;
    /// The splash leads straight into the next level.
    bool AvoidMenuScene = false;
    bool _infinite_Levels = true;
    /// Going to a level also ends the old session and starts the new one; when false, the table does that.
    bool HandleStartSession = true;

    /// Levels go on past the table's last row only without the level map.
    bool Infinite_Levels() const { return !UseMenuLevels && _infinite_Levels; }

    void Fields(Archive& ar);
};

}  // namespace game
