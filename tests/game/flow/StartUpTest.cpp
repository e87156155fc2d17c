/*
 * Checks how the game starts: from nothing, from the files of an earlier run, and from files that
 * are damaged, out of step or of an older version. Earlier runs are played in a process of their
 * own, so the files they save are what carries over to the next boot. The fixture listens for
 * start-up events and collects reports from before the first boot. The later tests cover pauses,
 * the back key, scene changes and the single flow controller.
 */
#include "engine/input/Input.h"
#include "game/Klondike/Klondike_Tableau.h"
#include "game/foundation/Packeter/ZorvanController.h"
#include "game/foundation/ScriptableBBDD/ScriptableBBDD_Initializer.h"
#include "game/online/RemoteConfig/RemoteConfigManager.h"
#include "game/online/RemoteConfig/RemoteConfig_Profile.h"
#include "game/presentation/TavloLocalization/LocalizationInitializer.h"
#include "game/progression/GameFlow/GameFlowEvents.h"
#include "game/progression/GameFlow/GameFlowInitializers.h"
#include "game/progression/GameFlow/LoadingScreenManager.h"
#include "game/progression/GameFlow/MenuController_Template.h"
#include "game/toolkit/ui/FadePopUp.h"
#include "support/FlowTest.h"
#include "support/Reports.h"
#include "support/SaveFiles.h"

namespace game {
namespace {

using namespace test;
using testing::ElementsAre;
using testing::IsEmpty;

class StartUp : public FlowTest {
protected:
    StartUp() {
        Hear<GEvent_GF_NewUser>();
        Hear<GEvent_GF_AfterSplash>();
        Hear<GEvent_GF_AppPause>();
    }

    template <class Event>
    void Hear() {
        // The world owns the listener because the fixture is built before a test boots the flow.
        Event::RegisterListener(&Scenes::World(),
                                [this](const Event& event) { heard.push_back(event.Description); });
    }

    /// An earlier run that won these levels and was closed in the middle of `level`.
    void LeaveInLevel(int level, const std::vector<int>& wins) {
        InFreshProcess([&] {
            Boot();
            // Boot may have resumed a level left by an earlier call, since some tests call this
            // once per table row. That session and the old wins are removed first, so the run ends
            // with exactly the state asked for.
            Flow->SessionDiscard(false);
            Player().LevelHistory.clear();
            RecordWins(wins);
            StartLevel(level);
            // One card move makes the saved position differ from a new deal: its MoveIndex is 1.
            Session().KlondikeTableau->CicleCardsInMainDeck();
            App::Shutdown();
        });
    }

    std::vector<std::string> heard;
    Reports reports;
};

TEST_F(StartUp, ThePluginsLeadANewPlayerToTheMenu) {
    // Emptied so that the initializers have to load the database themselves.
    BBDDManager::BBDD.reset();
    Resources::Override(ZorvanControllerSettings::kResourceName,
                        std::make_shared<ZorvanControllerSettings>());
    // The game start is attached ahead of the profile and the database it needs, so the result
    // must not depend on the order of these calls.
    ZorvanController::AttachToInitialization<GameFlowInitializer_StartGame>();
    ZorvanController::AttachToInitialization<GameFlowInitializer_ProfileLoad>();
    ZorvanController::AttachToInitialization<ScriptableBBDD_Initializer>();
    // The new player's event names the language.
    ZorvanController::AttachToInitialization<LocalizationInitializer>();
    Scenes::ActiveRoot().AddChild("Plugins").Add<ZorvanController>();
    RunFrames(8);

    EXPECT_EQ(Scenes::ActiveName(), "Menu");
    EXPECT_THAT(heard, ElementsAre("GE: New User Registered", "GameFlow: Finished Splash"));
    EXPECT_TRUE(SavedBytes("ProfileFile.dat") && SavedBytes("SessionFile.dat"));
    EXPECT_FALSE(Profile::instance()->NewProfile);
    EXPECT_EQ(GameFlow::i()->NumberOfLevels(), 150);
    EXPECT_THAT(reports.Errors, IsEmpty());
}

TEST_F(StartUp, TheRemoteDefaultsApplyToTheFirstRunOnly) {
    const auto defaults = std::make_shared<RemoteConfig::GamePlay_RCSettings>();
    defaults->GESTURES_ON_BYDEFAULT = defaults->SOUNDS_ON_BYDEFAULT = defaults->AUTOCOMPLETE_ON_BYDEFAULT = 0;
    defaults->TIMECOUNTER_ON_BYDEFAULT = defaults->NOTIFICATIONS_ON_BYDEFAULT = 0;
    RemoteConfigManager::Profile_RCSettings = std::make_shared<RemoteConfig::RemoteConfig_Profile>();
    RemoteConfigManager::SetSetting(defaults);
    InFreshProcess([&] {
        Boot();
        EXPECT_FALSE(Player().GestureActive || Player().autoCompleteActive() || Player().timeActive ||
                     Player().Settings.UseNotifications);
        EXPECT_EQ(Player().Settings.MasterSoundVolume(), 0);
        // The remote default was off. Finding it on after the next boot proves that the defaults
        // did not overwrite the player's own choice.
        Player().timeActive = true;
        App::Shutdown();
    });
    Boot();
    EXPECT_TRUE(Player().timeActive);
}

TEST_F(StartUp, ARestartResumesTheVeryPosition) {
    const std::string position = FromFreshProcess([&] {
        Boot();
        StartLevel();
        WinLevel();
        StartLevel();
        Session().KlondikeTableau->CicleCardsInMainDeck();
        Session().TimeTaken = 42;
        App::NotifyPause(true);
        // The pause has already saved the session, so this text is what the next boot has to
        // reproduce, including the 42 of TimeTaken.
        return ToJson(Session());
    });
    Boot();
    EXPECT_EQ(Scenes::ActiveName(), "Game");
    EXPECT_EQ(ToJson(Session()), position);
    EXPECT_THAT(HistoryLevels(), ElementsAre(1));
    EXPECT_EQ(Player().Currency.At("Money"), kStartingCoins);
    // Resuming goes straight into the level, without the new-user or after-splash event.
    EXPECT_THAT(heard, IsEmpty());
}

TEST_F(StartUp, AWonLevelDoesNotComeBackAfterACrash) {
    // This run ends without a shutdown or a pause, so the win must have been saved by the time
    // WinLevel returned.
    InFreshProcess([&] {
        Boot();
        StartLevel();
        WinLevel();
    });
    Rules.AvoidMenuScene = Rules.HandleStartSession = true;
    Boot();
    EXPECT_EQ(Scenes::ActiveName(), "Game");
    EXPECT_EQ(Session().LevelID(), 2);
}

TEST_F(StartUp, ABrokenSessionIsDiscardedAndCostsNoProgress) {
    LeaveInLevel(3, {1, 2});
    const std::string sound = SavedText("SessionFile.dat");
    // A deal that cannot be played is set aside whole; a scene that is gone only shows at the end of the
    // splash.
    const struct {
        // Renaming a key to "x" makes that field missing. Other rows give values that cannot
        // occur: changing a card's number from 1 to 2 leaves the deck with a duplicate, and a deck
        // index of 60 lies beyond it.
        const char *from, *to;
        bool setAside;
    } damages[] = {{"\"_Parameters\"", "\"x\"", true},
                   {"\"ID\":3", "\"ID\":-2147483648", true},
                   {"\"ParentLevel\":1", "\"ParentLevel\":0", true},
                   {"\"CoinsNeededToWin\"", "\"x\"", true},
                   {"\"SceneName\":\"Game\"", "\"SceneName\":\"Nowhere\"", false},
                   {"\"_klondikeTableau\"", "\"x\"", true},
                   {"\"_cards\":[", "\"_cards\":[{},", true},
                   {"\"_Number\":1,", "\"_Number\":2,", true},
                   {"\"_deck_Index\":6", "\"_deck_Index\":60", true},
                   {"\"drawmode\":1", "\"drawmode\":0", true},
                   {"\"_queue\":[", R"("_queue":[{"MoveIndex":1,"QueueType":77})", true}};
    for (const auto& [from, to, setAside] : damages) {
        SCOPED_TRACE(from);
        // Copies set aside for the previous row would otherwise satisfy the checks for this one.
        for (const char* copy : {"SessionFile.dat.unreadable", "temp_SessionFile.dat.unreadable"})
            std::filesystem::remove(SaveFilePath(copy));
        // This damages both the file and its temp_ twin, so there is no sound copy to fall back
        // on.
        WriteSave("SessionFile.dat", Replaced(sound, from, to));
        InFreshProcess([&] {
            Boot();
            EXPECT_EQ(Scenes::ActiveName(), "Menu");
            EXPECT_THAT(HistoryLevels(), ElementsAre(1, 2));
            if (setAside) {
                EXPECT_THAT(reports.Warnings, IsEmpty());
                EXPECT_EQ(SavedText("SessionFile.dat.unreadable"), Replaced(sound, from, to));
                EXPECT_TRUE(SavedBytes("temp_SessionFile.dat.unreadable"));
            } else {
                EXPECT_THAT(reports.Warnings, ElementsAre("GameFlow: Session was broken, discarding..."));
            }
        });
    }
}

TEST_F(StartUp, ASessionFileWithAnImpossibleDealGivesWayToItsTwin) {
    LeaveInLevel(3, {1, 2});
    const std::string sound = SavedText("SessionFile.dat");
    const std::pair<const char*, const char*> damages[] = {{"\"_Number\":1,", "\"_Number\":2,"},
                                                           {"\"_deck_Index\":6", "\"_deck_Index\":60"}};
    for (const auto& [from, to] : damages) {
        SCOPED_TRACE(from);
        std::filesystem::remove(SaveFilePath("SessionFile.dat.unreadable"));
        // Both copies are made sound first, then the main file alone is overwritten. In the
        // opposite order this call would undo the damage.
        WriteSave("SessionFile.dat", sound);
        WriteBytes("SessionFile.dat", Encrypted(Replaced(sound, from, to)));
        InFreshProcess([&] {
            Boot();
            EXPECT_EQ(Scenes::ActiveName(), "Game");
            EXPECT_EQ(Session().LevelID(), 3);
            // The one move made before closing shows that the twin's position was resumed, not a
            // new deal of level 3.
            EXPECT_EQ(Session().KlondikeTableau->MoveIndex, 1);
            EXPECT_EQ(SavedText("SessionFile.dat.unreadable"), Replaced(sound, from, to));
            EXPECT_THAT(reports.Warnings, IsEmpty());
        });
    }
}

TEST_F(StartUp, ALostProfileIsRebuiltUpToTheSavedLevel) {
    LeaveInLevel(4, {1, 2, 3});
    // The history is text instead of a list, so the profile is set aside. The session on level 4
    // then implies wins of levels 1 to 3, which makes 4 the next level again.
    WriteSave("ProfileFile.dat", R"({"_LevelHistory":"none"})");
    Boot();
    EXPECT_EQ(Scenes::ActiveName(), "Game");
    EXPECT_EQ(Player().GetNextLevel_ID(false), 4);
    EXPECT_TRUE(SavedBytes("ProfileFile.dat.unreadable"));
}

TEST_F(StartUp, ASavedLevelThatDoesNotFitGetsTheChosenRemedy) {
    using enum FixProfileSessionDiscrepancy;
    using enum UnlockLevelModeEnum;
    // All rows start with levels 1 to 3 won. Matching fills the history up to 6 for a session on
    // level 7 and cuts it to {1, 2} for one on level 2, but leaves it alone for the random level
    // 0. KillSession drops just the levels the unlock mode keeps shut: NextLevel allows 2 but not
    // 5, AllLevels allows 5 on the first tile but not 6 on the second, and AfterFirst allows 5.
    const struct {
        UnlockLevelModeEnum unlock;
        FixProfileSessionDiscrepancy remedy;
        int level;
        std::vector<int> history;
        bool resumed;
    } cases[] = {{NextLevelForced, MatchProfileToSession, 7, {1, 2, 3, 4, 5, 6}, true},
                 {NextLevelForced, MatchProfileToSession, 2, {1, 2}, true},
                 {NextLevelForced, MatchProfileToSession, 0, {1, 2, 3}, true},
                 {NextLevelForced, DontFix, 7, {1, 2, 3}, true},
                 {NextLevel, KillSession, 2, {1, 2, 3}, true},
                 {NextLevel, KillSession, 5, {1, 2, 3}, false},
                 {AllLevels, KillSession, 5, {1, 2, 3}, true},
                 {AllLevels, KillSession, 6, {1, 2, 3}, false},
                 {AfterFirst, KillSession, 5, {1, 2, 3}, true}};
    for (const auto& each : cases) {
        // The binding is a reference into the array, so the difference of the addresses is the row
        // number.
        SCOPED_TRACE(&each - cases);
        LeaveInLevel(each.level, {1, 2, 3});
        Rules.UnlockLevelMode = each.unlock;
        Rules.FixDiscrepancy = each.remedy;
        InFreshProcess([&] {
            Boot();
            EXPECT_EQ(HistoryLevels(), each.history);
            EXPECT_EQ(Scenes::ActiveName(), each.resumed ? "Game" : "Menu");
        });
    }
}

TEST_F(StartUp, AnOlderProfileIsMigratedStepByStep) {
    Rules.VersionCode = 2;
    LeaveInLevel(1, {});
    // A program with a lower version code must leave the stored 2 as it is; otherwise later
    // migrations would run on data that already had them.
    for (const int version : {-1, 1}) {
        Rules.VersionCode = version;
        InFreshProcess([&] {
            LoadData();
            EXPECT_EQ(Player().VersionCode, 2);
        });
    }
    Rules.VersionCode = 6;
    LoadData();
    const auto profile = std::make_shared<Profile>()->Load();
    EXPECT_EQ(profile->VersionCode, 6);
    EXPECT_TRUE(profile->FirstLevelStarted);
    EXPECT_EQ(profile->Level1Choice, Profile::SmallPopupResponseEnum::Unknown);
    const auto tableau = std::make_shared<LevelSession>()->Load()->KlondikeTableau;
    // The saved game had one move at index 1. Migration sets the index back to 0 but keeps the
    // move in the total.
    EXPECT_EQ(std::pair(tableau->MoveIndex, tableau->TotalMoves()), std::pair(0, 1));
}

TEST_F(StartUp, TheSettingsCanForceAFreshStart) {
    LeaveInLevel(2, {1});
    Rules.ForceNewProfile = Rules.ForceNewSession = true;
    LoadData();
    EXPECT_TRUE(Player().UpdateBD && Player().NewProfile && Session().NewSession);
}

TEST_F(StartUp, ASessionThatDoesNotPersistIsNeverWrittenAndEndsOnAPause) {
    Rules.SessionPersists = false;
    Boot();
    StartLevel();
    EXPECT_FALSE(SavedBytes("SessionFile.dat"));
    // With nothing on disk to return to, a pause ends the level and leaves a new session.
    App::NotifyPause(true);
    EXPECT_TRUE(Session().NewSession);
}

TEST_F(StartUp, TheFirstPauseNotificationRaisesNoEvent) {
    LoadData();
    // The first call is swallowed although nothing was paused before it; the two after it are
    // announced.
    for (const bool paused : {false, true, false}) App::NotifyPause(paused);
    EXPECT_THAT(heard, ElementsAre("GF: App Pause: True", "GF: App Pause: False"));
}

TEST_F(StartUp, TheBackKeyIsPassedOnUnlessSwitchedOff) {
    Boot();
    std::vector<bool> presses;
    Flow->OnAndroidBackButtonPress.Add(Flow, [&](bool popUpOpen) { presses.push_back(popUpOpen); });
    for (const bool off : {false, true}) {
        Flow->NoAndroidBack = off;
        Input::Push(Key::Back);
        // The frames deliver the key, so they must run before NoAndroidBack changes in the next
        // round.
        RunFrames(2);
    }
    EXPECT_THAT(presses, ElementsAre(false));
}

TEST_F(StartUp, ASceneChangeIsAnnouncedAtOnceAndCallsBackOnce) {
    Boot();
    heard.clear();
    GEvent_GF_SceneChange::RegisterListener(
        Flow.Get(), [&](const auto& e) { heard.push_back(Scenes::ActiveName() + ">" + e.sceneName); });
    // The event is raised while Menu is still active, and the callback runs once Game is. Loading
    // LevelsMenu directly then gives neither, which shows that the callback was dropped after its
    // first use.
    Flow->ChangeScene("Game", LoadingMode::ASync, [&] { heard.push_back("in " + Scenes::ActiveName()); });
    RunFrames(2);
    Scenes::Load("LevelsMenu");
    RunFrames();
    Flow->ChangeScene(1, LoadingMode::Sync);
    EXPECT_THAT(heard, ElementsAre("Menu>Game", "in Game", "LevelsMenu>Menu"));
}

TEST_F(StartUp, TheLoadingScreenCarriesOutAChangeInItsMode) {
    Boot();
    // Created inactive so that the overlay and the fade are assigned before the manager starts
    // working; it is switched on when both are in place.
    Object& host = Scenes::ActiveRoot().AddChild("LoadingScreen", false);
    auto& screen = host.Add<LoadingScreenManager>();
    screen.SceneThings = host.AddChild("Overlay");
    screen.fadePopUp = host.Add<FadePopUp>();
    host.SetActive(true);
    int calls = 0;
    // The second request arrives while the first is still waiting and is ignored together with its
    // callback, so Game is loaded and calls stays at 1.
    for (const char* scene : {"Game", "LevelsMenu"})
        Flow->ChangeScene(scene, LoadingMode::LoadingScreen, [&] { ++calls; });
    RunFor(1);
    EXPECT_EQ(Scenes::ActiveName(), "Game");
    EXPECT_EQ(calls, 1);
}

TEST_F(StartUp, AMenuEnteredWithANewProfileGreetsItOnce) {
    struct Menu : MenuController_Template {
        int greetings = 0;
        void ShowNewProfile(Profile&) override { ++greetings; }
    };
    LoadData();
    const Menu& menu = Scenes::ActiveRoot().Add<Menu>();
    Flow->MenuLoaded();
    // Loading the menu twice must still greet once, so the new-profile mark has to be cleared and
    // also saved, as the last check reads it from disk.
    Flow->MenuLoaded();
    RunFrames(2);
    EXPECT_EQ(menu.greetings, 1);
    EXPECT_FALSE(std::make_shared<Profile>(1)->Load()->NewProfile);
}

TEST_F(StartUp, ASecondControllerGoesWithoutTakingTheFirstAlong) {
    Boot();
    const Ref<GameFlow> second = Scenes::ActiveRoot().AddChild("Second").Add<GameFlow>();
    RunFrames();
    // The reference turns false when its object is destroyed. The second controller must remove
    // itself without clearing the instance that the first one registered.
    EXPECT_FALSE(second);
    EXPECT_EQ(GameFlow::i(), Flow.Get());
}

}  // namespace
}  // namespace game
