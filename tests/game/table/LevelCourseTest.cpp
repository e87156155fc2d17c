/*
 * Plays levels through the real screens and checks what happens around them: the start pop-ups,
 * winning and losing, leaving and resuming, hints, and the HUD. A test usually boots to the menu,
 * resumes a prepared layout, then presses named buttons and reads the session, the profile or
 * recorded events. Settings are changed on the live objects, so they have to be in place before
 * the step that reads them. Tests that need several boots run them in fresh processes, where the
 * data folder is what carries over from one run to the next.
 */
#include "engine/input/Screen.h"
#include "game/Ads/Modules/UnlockAdPanelPopUp.h"
#include "game/foundation/ScriptableBBDD/DBReader.h"
#include "game/online/RemoteConfig/RemoteConfigManager.h"
#include "game/presentation/SoundFrameWork/SoundSystem.h"
#include "game/progression/GameFlow/GameFlowEvents.h"
#include "game/table/GameController.h"
#include "game/table/GameControllerEvents.h"
#include "game/table/PokerBot.h"
#include "game/table/hud/InGameUIController.h"
#include "game/table/hud/PausePanel.h"
#include "game/table/popups/WinPopUp.h"
#include "support/GameTest.h"
#include "support/Reports.h"
#include "support/SettingsJourneys.h"
#include "support/TableJourneys.h"

namespace test {
namespace {

using namespace game;
using testing::ElementsAre;

class LevelCourse : public GameTest {
protected:
    static Profile& Player() { return *Profile::instance(); }

    // The menu comes first because ResumeAt needs a booted game to put the layout into.
    void StartAt(const Layout& layout) {
        StartAtMenu(*this);
        ResumeAt(*this, layout);
    }
    void LeaveAndReturn() {
        SetFocus(false);
        SetFocus(true);
    }
    // Starts from default settings and replaces the whole object, so a second call would drop what
    // the first one changed.
    static void Tune(const std::function<void(RemoteConfig::GamePlay_RCSettings&)>& change) {
        auto settings = std::make_shared<RemoteConfig::GamePlay_RCSettings>();
        change(*settings);
        RemoteConfigManager::SetSetting(settings);
    }
};

TEST_F(LevelCourse, ABeginnerGetsTheRemoteSetUpAndTheGesturesWithoutAChoice) {
    StartAtMenu(*this);
    auto tutorials = std::make_shared<RemoteConfig::Tutorial_RCSettings>();
    // The set-up for players who answer No. It shows the gestures but not the start pop-up, so the
    // draw mode and difficulty have to come from here: 3 becomes Three and 5 becomes Hard.
    tutorials->GameConfig_No = {
        .GesturesPopUp = true, .StartLevelPopUp = false, .DrawMode = 3, .DiffMode = 5};
    RemoteConfigManager::SetSetting(tutorials);
    // Has to listen before Play is pressed, or it could miss the start of the session.
    Heard<GEvent_GF_PlayerGoesIntoNewSession> starts;
    Answer(*this, "Play");
    Answer(*this, "NoButton");
    WaitFor("GotIt");
    ArriveAtTable(*this);

    EXPECT_EQ(Player().Level1Choice, Profile::SmallPopupResponseEnum::No);
    EXPECT_EQ(CurrentTableau().DrawMode, DrawModeEnum::Three);
    ASSERT_EQ(starts.size(), 1u);
    EXPECT_EQ(starts[0].Difficulty, DifficultyEnum::Hard);
    EXPECT_EQ(starts[0].played_id, 1);
}

// A step's ID is its position in the list. A reports true, so B, which names A, is skipped; B has
// then reported nothing, and C, which names B, runs after its delay of one second. At 0.9 s the
// record is 0, at 1.1 s it is 0, 2.
TEST_F(LevelCourse, TheCheckListDelaysAndSkipsSteps) {
    StartAt(kNearlyWon);
    std::vector<int> ran;
    const auto step = [&](const GCCheckParameters& parameters) {
        ran.push_back(parameters.ID);
        parameters.Report(parameters.ID == 0);
    };
    using Steps = std::vector<GameController::GCCheckListItem>;
    GameController::i()->InitializeCheckList =
        std::make_shared<Steps>(Steps{{"A", step}, {"B", step, 0, {"A"}}, {"C", step, 1, {"B"}}});
    GameController::i()->LaunchCheckList(false, -1);
    Wait(0.9f);
    EXPECT_THAT(ran, ElementsAre(0));
    Wait(0.2f);
    EXPECT_THAT(ran, ElementsAre(0, 2));
}

TEST_F(LevelCourse, AWinIsRoutedByTheSettings) {
    using enum WinGameBehaviourMenuLevelsEnum;
    // The values index the `levels` array below, so both must keep the same order.
    enum class Level { First, EndOfTile, Last };
    const struct {
        bool map;
        WinGameBehaviourMenuLevelsEnum onMap;
        Level level;
        std::string scene;
    } cases[] = {{true, ContinueUntilTileCompleted, Level::First, "Game"},
                 {true, ContinueUntilTileCompleted, Level::EndOfTile, "LevelsMenu"},
                 {true, ContinueToNextLevel, Level::EndOfTile, "Game"},
                 {true, ContinueToNextLevel, Level::Last, "LevelsMenu"},
                 {true, BackToMenuAfterLevel, Level::First, "LevelsMenu"},
                 {false, ContinueToNextLevel, Level::First, "Menu"}};
    for (const auto& route : cases) {
        // Each route needs a boot of its own, and one process is used for one boot.
        InFreshProcess([&] {
            StartAtMenu(*this);
            GameBehaviour& rules = *GameFlow::i()->gameBehaviour;
            rules.UseMenuLevels = route.map;
            rules.WinGameBehaviourMenuLevels = route.onMap;
            // This rule governs wins without the level map, so it shows just in the last case,
            // which ends in Menu. The cases with the map go by the rule above it.
            rules.WinGameBehaviour = WinGameBehaviourEnum::BackToMenuAfterLevel;
            Player().LevelHistory.clear();
            // Level 1 opens the first tile, so the number of levels in that tile is also the
            // number of its last level.
            const int levels[] = {1, DBReader::GetRelativeLevelAndTile(1)->LevelsInTile,
                                  DBReader::GetMaxLevel()};
            ResumeAt(*this, kNearlyWon, levels[int(route.level)]);
            Heard<GEvent_GF_SceneChange> changes;
            GameController::i()->LevelFinished();
            Answer(*this, "NextLevel");
            WaitUntil([&] { return !changes.empty(); });
            // The pointer difference is the index of the case.
            EXPECT_EQ(changes[0].sceneName, route.scene) << "case " << &route - cases;
            // The cases share one data folder, so the save and its twin are deleted to keep this
            // session out of the next case.
            GameFlow::DeleteSavedFile(Player().SAVE_FILE());
            GameFlow::DeleteSavedFile(TwinFileName(Player().SAVE_FILE()));
        });
    }
}

TEST_F(LevelCourse, ALossIsRoutedByTheSettings) {
    using enum LoseGameBehaviourEnum;
    const struct {
        bool map;
        LoseGameBehaviourEnum onLoss;
        std::string scene;
        /// Whose session runs afterwards; the next level is still the first.
        int level;
    } cases[] = {{true, BackToMenu, "LevelsMenu", 0},
                 {false, BackToMenu, "Menu", 0},
                 {true, RestartLevel, "Game", 3},
                 {false, RestartLevel, "Game", 3},
                 {true, GoToNextLevel, "Game", 1}};
    for (const auto& route : cases) {
        // A folder for each case keeps the saves apart, so nothing has to be deleted afterwards.
        Options.DataDir = Folder.Path() / std::to_string(&route - cases);
        InFreshProcess([&] {
            SCOPED_TRACE(&route - cases);
            StartAtMenu(*this);
            ResumeAt(*this, kNearlyWon, 3);
            GameBehaviour& rules = *GameFlow::i()->gameBehaviour;
            rules.UseMenuLevels = route.map;
            rules.LoseGameBehaviour = route.onLoss;
            rules.LevelWonThreshold = 2;
            rules.HandleStartSession = true;
            Heard<GEvent_GF_SceneChange> changes;
            // The qualified name calls the base version directly and bypasses the override. It
            // records the level, and the routing is then started by the separate call to
            // Post_LevelFinished.
            GameController::i()->GameController_Template::LevelFinished();
            EXPECT_EQ(Player().LevelHistory.size(), 1u);
            GameController::i()->Post_LevelFinished();
            WaitUntil([&] { return !changes.empty(); });
            EXPECT_EQ(changes[0].sceneName, route.scene);
            // Zero stands for no running session. Restarting gives level 3 again, while going on
            // gives level 1, because a loss at 3 does not move the player forward.
            EXPECT_EQ(CurrentSession().IsRunning() ? CurrentSession().LevelID() : 0, route.level);
        });
    }
}

// The scene changes although no button is pressed. The second call leaves a warning and adds no
// second entry to the history.
TEST_F(LevelCourse, AutoLevelFinishedMovesOnAtOnceAndOnlyOnce) {
    StartAt(kNearlyWon);
    GameFlow::i()->gameBehaviour->AutoLevelFinished = true;
    Heard<GEvent_GF_SceneChange> changes;
    const Reports reports;
    GameController::i()->LevelFinished();
    GameController::i()->LevelFinished();
    EXPECT_THAT(reports.Warnings, ElementsAre(testing::HasSubstr("llamado dos veces")));
    WaitUntil([&] { return !changes.empty(); });
    EXPECT_EQ(Player().LevelHistory.size(), 1u);
}

TEST_F(LevelCourse, ASessionThatNeverStartedIsNotRecorded) {
    StartAt(kNearlyWon);
    const Reports reports;
    // Called too early on purpose: without LevelFinished before it, it warns. The session is then
    // marked as new, which makes LevelFinished report an error and record nothing.
    GameController::i()->Post_LevelFinished();
    CurrentSession().NewSession = true;
    GameController::i()->LevelFinished();
    EXPECT_THAT(reports.Warnings, ElementsAre(testing::HasSubstr("llamado antes")));
    EXPECT_THAT(reports.Errors, ElementsAre(testing::HasSubstr("sin estrenar")));
    EXPECT_TRUE(Player().LevelHistory.empty());
}

TEST_F(LevelCourse, ABotIsDealtTheTablesTestLevelWithoutAQuestion) {
    StartAtMenu(*this);
    PokerBot::PokerBotIsACTIVE = true;
    const Tracked owner;
    // The listener sets the test level while the table is being set up, which is after GoToGame
    // and before the deal. That is why level 7 is dealt although level 1 was asked for.
    GEvent_GC_InitializeSatellites::RegisterListener(&owner, [] {
        GameController::i()->Test_Level = 7;
        GameFlow::i()->ThisInstanceIsTest();
    });
    Heard<GEvent_Game_Initialize_PlayerInterface> deals;
    GameFlow::i()->GoToGame(1);
    WaitUntil([&] { return !deals.empty(); });
    EXPECT_EQ(CurrentSession().LevelID(), 7);
}

// The win moves the total to 1. After NextLevel no start pop-up is answered, and the session for
// level 2 still becomes ready.
TEST_F(LevelCourse, AutoCompleteWinsAndTheNextLevelKeepsTheConfiguration) {
    StartAt(kNearlyWon);
    WinByAutoComplete(*this);
    EXPECT_EQ(Profile::TotalLevelID(), 1);
    Answer(*this, "NextLevel");
    WaitUntil(GameController::IsSessionOK);
    EXPECT_EQ(CurrentSession().LevelID(), 2);
}

TEST_F(LevelCourse, TheCountdownContinuesByItself) {
    StartAt(kNearlyWon);
    // Has to be set before the win, when the pop-up chooses between the button and the countdown.
    // From 3, one whole second has passed after 1.2 s, so the text shows 2.
    Tune([](auto& settings) { settings.WIN_AUTO_CONTINUE = 3; });
    WinByAutoComplete(*this);
    EXPECT_FALSE(Sees("NextLevel"));
    Wait(1.2f);
    EXPECT_EQ(TextOf("Countdown"), "Continue (2)");
    WaitUntilGone("Countdown", 3);
    EXPECT_TRUE(GameController::KeepConfiguration);
}

TEST_F(LevelCourse, ADeclinedAutoCompleteIsNotOfferedAgain) {
    StartAt(kNearlyWon);
    PlayCard("QS");
    Answer(*this, "Decline");
    // Gives the pop-up time to go before the next card. The wait after the second card gives a
    // repeated offer time to appear, so that its absence means something.
    Wait(0.5f);
    PlayCard("KS");
    Wait(0.5f);
    EXPECT_FALSE(Sees("Finish"));
}

TEST_F(LevelCourse, TheOfferCanSwitchAutoCompleteOffForGood) {
    StartAt(kNearlyWon);
    PlayCard("QS");
    Answer(*this, "DontShowAgain");
    EXPECT_TRUE(Sees("Ticked"));
    // The choice is written to the profile, which is where the setting lives on beyond this level.
    EXPECT_FALSE(Player().autoCompleteActive());
}

TEST_F(LevelCourse, AHiddenTimerStillCountsAndTheHudSwitchesFlipTheirSettings) {
    StartAt(kNearlyWon);
    OpenSettings(*this);
    Tap("Switches/Timer");
    ClosePopUp(*this);
    const int before = CurrentSession().TimeTaken;
    Wait(3);
    EXPECT_FALSE(Sees("Time"));
    // The margin of one second allows for the count being in whole seconds.
    EXPECT_NEAR(CurrentSession().TimeTaken - before, 3, 1);

    InGameUIController& hud = *InGameUIController::i();
    // The first round switches the four settings off and the second switches them on again. The
    // volumes are compared with a bool, so they have to be exactly 0 or 1.
    for (const bool on : {false, true}) {
        hud.SoundClick();
        hud.GesturesActiveClick();
        hud.AutoCompleteClick();
        EXPECT_EQ(SoundSystem::i()->MasterSoundVolume(), on);
        EXPECT_EQ(Player().Settings.MasterMusicVolume(), on);
        EXPECT_EQ(Player().GestureActive, on);
        EXPECT_EQ(Player().autoCompleteActive(), on);
    }
}

/// Both HUD layouts show `level` and `moves`, the one that was hidden as well.
void ExpectInBothLayouts(GameTest& test, const std::string& level, const std::string& moves) {
    // Starting with one shape and then turning makes sure that the layout which was hidden is read
    // too. Two steps let the change of size reach the HUD before its texts are read.
    for (const bool landscape : {true, false}) {
        landscape ? test.Resize(960, 540) : test.Resize(540, 960);
        test.Step(2);
        EXPECT_EQ(test.TextOf("Status/Level"), level) << (landscape ? "landscape" : "portrait");
        EXPECT_EQ(test.TextOf("Status/Moves"), moves) << (landscape ? "landscape" : "portrait");
    }
}

TEST_F(LevelCourse, BothHudLayoutsNameTheLevelThatTheStartPopUpsComeBefore) {
    StartAtMenu(*this);
    Answer(*this, "Play");
    // The first question is still open here, so the HUD must name the level before it has been
    // dealt.
    WaitFor("NoButton");
    ExpectInBothLayouts(*this, "Level 1", "0");
}

TEST_F(LevelCourse, BothHudLayoutsKeepTheLastFiguresAfterTheWin) {
    StartAt(kNearlyWon);
    WinByAutoComplete(*this);
    // With zero moves the check below could pass on a HUD that had merely been reset.
    ASSERT_GT(WinPopUp::Moves, 0);
    ExpectInBothLayouts(*this, "Level 1", std::to_string(WinPopUp::Moves));
}

TEST_F(LevelCourse, ALevelClosedAtTheEndOfItsRunFinishesAsWon) {
    InFreshProcess([&] {
        StartAt(kNearlyWon);
        PlayCard("QS");
        Answer(*this, "Finish");
        // Quits as soon as the cards are in their winning position, before the win has been shown.
        // The next boot has to finish the level from the save, which counts it in the total.
        WaitUntil([] { return CurrentTableau().WinCheck(); });
        Quit();
    });
    Boot();
    WaitFor("NextLevel");
    EXPECT_EQ(Profile::TotalLevelID(), 1);
}

TEST_F(LevelCourse, ASecondRunResumesThePositionTheTimeAndTheUndoRecords) {
    // The first run hands its text back as the return value, since its objects end with its
    // process. The text describes the layout before the move, so it is what Undo has to restore in
    // the second run.
    const std::string before = FromFreshProcess([&] {
        StartAt(kNearlyWon);
        // Otherwise the offer to finish would open after this card.
        Player().SetAutoCompleteActive(false);
        PlayCard("QS");
        Wait(65);
        Quit();
        return Written(Position(kNearlyWon));
    });
    Boot();
    ArriveAtTable(*this);
    // 65 seconds read as 01:05; checking the minute alone leaves room for the time spent on
    // booting.
    EXPECT_THAT(TextOf("Time"), testing::StartsWith("01:"));
    EXPECT_EQ(TextOf("Moves"), "1");
    Tap("Undo");
    EXPECT_EQ(Written(CurrentTableau()), before);
    // The single record has been used up, so this press must not raise the count.
    Tap("Undo");
    EXPECT_EQ(CurrentSession().UndoTaken, 1);
}

TEST_F(LevelCourse, ADeadEndLeadsToANewDealOfTheSameLevel) {
    StartAt(kNearlyStuck);
    Heard<GEvent_Game_Lose> losses;
    PlayCard("AH");
    WaitFor("NoMoreMoves");
    Answer(*this, "Restart");
    ArriveAtTable(*this);
    EXPECT_EQ(losses.size(), 1u);
    EXPECT_EQ(CurrentSession().LevelID(), 1);
    // 24 is the stock of a fresh Klondike deal: 52 cards less the 28 in the seven piles.
    EXPECT_EQ(CurrentTableau().MainDeck.Count(), 24);
    EXPECT_TRUE(Player().LevelHistory.empty());
}

TEST_F(LevelCourse, AnotherModeCountsOnlyWhenItIsPlayed) {
    StartAt(kNearlyWon);
    Heard<GEvent_Game_Restart> restarts;
    // Picks three cards in the pop-up and then leaves it by the given button. Close must drop the
    // choice and StartGame must apply it, so just the second round counts as a restart.
    const auto choose = [&](const std::string& last) {
        for (const std::string button : {"New", "ChangeMode", "DrawThree"}) Answer(*this, button);
        Answer(*this, last);
    };
    choose("Close");
    EXPECT_EQ(Player().DrawMode, DrawModeEnum::One);
    choose("StartGame");
    ArriveAtTable(*this);
    EXPECT_EQ(CurrentTableau().DrawMode, DrawModeEnum::Three);
    EXPECT_EQ(restarts.size(), 1u);
}

TEST_F(LevelCourse, LeavingTheAppPausesAndTheBackKeyResumes) {
    StartAt(kNearlyWon);
    LeaveAndReturn();
    // Leaving again with the pause panel open must not stack a second one: a single press of Back
    // closes it.
    LeaveAndReturn();
    EXPECT_EQ(TextOf("Summary/Mode/DrawMode"), "1 card");
    Back();
    EXPECT_FALSE(Sees("Resume"));
    // The press that closed the panel did not count towards quitting, so this is a first press and
    // the game runs on.
    Back();
    EXPECT_TRUE(Running());

    Answer(*this, "New");
    // A pop-up is already open, so leaving the app does not bring up the pause panel over it.
    LeaveAndReturn();
    EXPECT_FALSE(PausePanel::IsPause);
}

// The window lies between 2.8 and 3.1 seconds. The second press comes too late and counts as a
// first one; the third comes 2.8 seconds after it and quits.
TEST_F(LevelCourse, OnlyAQuickSecondBackPressQuits) {
    StartAt(kNearlyWon);
    Back();
    Wait(3.1f);
    Back();
    Wait(2.8f);
    EXPECT_TRUE(Running());
    Back();
    EXPECT_FALSE(Running());
}

TEST_F(LevelCourse, NothingStaysLockedWhenTheSceneEnds) {
    StartAt(kNearlyWon);
    // The next three lines set static state that outlives the scene: a first back press, an open
    // pause panel and a running animation. Going to the menu has to clear them, while the session
    // stays running so that it can be resumed.
    Back();
    LeaveAndReturn();
    GameController::SetRunningAnimation(true);
    GameController::i()->PlayerBackToMenu();
    ArriveAt(*this, "Menu");
    EXPECT_FALSE(GameController::RunningAnimation());
    EXPECT_TRUE(Screen::Rotations().LandscapeLeft);
    EXPECT_FALSE(GameController::BackToExit_firstClick);
    EXPECT_FALSE(PausePanel::isPausePanelActive);
    EXPECT_TRUE(CurrentSession().IsRunning());
}

TEST_F(LevelCourse, LockedHintsNeedTheAdAndTheirLabelClears) {
    StartAtMenu(*this);
    // Set before the table is opened, so that the hint button starts out locked.
    Tune([](auto& settings) {
        settings.AD_PANEL_BEHAVIOR = RemoteConfig::AdPanelBehaviourEnum::LockedBehindAd;
    });
    ResumeAt(*this, kNearlyStuck);
    Tap("Hint");
    // Closing the panel without the ad leaves the hint locked. The next press opens the panel
    // again and takes no hint.
    Answer(*this, "Close");
    Answer(*this, "Hint");
    EXPECT_EQ(CurrentSession().HintsTaken, 0);

    // Raising the event with true tells the game that the ad was earned, and the next press gives
    // the hint.
    UnlockAdPanelPopUp::OnCloseClicked.Raise(true);
    Answer(*this, "Close");
    Answer(*this, "Hint");
    EXPECT_FALSE(Sees("AdBadge"));
    EXPECT_EQ(TextOf("HintCount"), "1 / 1");
    // The label clears by itself within about two seconds.
    Wait(2.1f);
    EXPECT_FALSE(Sees("HintLabel"));
}

}  // namespace
}  // namespace test
