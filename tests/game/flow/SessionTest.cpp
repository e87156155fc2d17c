/*
 * Follows a level session from GoToGame through play to its end, whether won, discarded or left,
 * and checks what reaches the history, the currency and the session file. The flow owns the
 * current session, while the profile takes over its results when it finishes. Several tests run
 * frames between steps, because a scene change or a disposal may be completed later than the call
 * that asked for it. Others leave the frames out to prove that a step is done at once.
 */
#include "game/Klondike/Klondike_Tableau.h"
#include "game/foundation/core/ProfileEvents.h"
#include "game/progression/GameFlow/GameFlowEvents.h"
#include "support/FlowTest.h"
#include "support/Reports.h"
#include "support/SaveFiles.h"

namespace game {
namespace {

using namespace std::chrono_literals;
using namespace test;
using testing::ElementsAre;
using testing::IsEmpty;

class Sessions : public FlowTest {
protected:
    // The listener is tied to the booted flow, so it is added after Boot and records just the
    // levels started by the test itself. GoToGame reads HandleStartSession when called, so a test
    // can still switch it off later.
    Sessions() {
        Rules.HandleStartSession = true;
        Boot();
        GEvent_GF_PlayerGoesIntoNewSession::RegisterListener(
            Flow.Get(), [this](const auto& e) { started.push_back(e.level_id); });
    }

    std::string SceneAfterAFrame() {
        RunFrames();
        return Scenes::ActiveName();
    }

    // The session is kept in two files and either can bring it back, so it is gone only when both
    // are.
    static bool HasSessionFile() {
        return GameFlow::CheckIfSavedFile("SessionFile.dat") ||
               GameFlow::CheckIfSavedFile("temp_SessionFile.dat");
    }

    std::vector<int> started;
};

TEST_F(Sessions, ALevelIsDealtByTheProfilesChoicesAndSavedAtOnce) {
    Player().DrawMode = DrawModeEnum::Three;
    Flow->GoToGame(10);
    EXPECT_EQ(SceneAfterAFrame(), "Game");
    // Level ID 10 is the fifth level of tile 2, since a tile here holds five levels, and therefore
    // also its last.
    EXPECT_EQ(std::tuple(Session().Level(), Session().Tile(), Session().LastLevelOnTile),
              std::tuple(5, 2, true));
    EXPECT_EQ(Session().KlondikeTableau->DrawMode, DrawModeEnum::Three);
    EXPECT_EQ(Session().ThisSessionDeck, Player().GetMyCurrentAnverso_key());
    EXPECT_EQ(ToJson(*std::make_shared<LevelSession>()->Load()), ToJson(Session()));
    EXPECT_EQ(
        MemberNames(Json::Parse(SavedText("SessionFile.dat"))),
        "Save_Time_Binary Saveable FirstSave NewSession RatePopUpOnThisLevel FinishedSession _Parameters "
        "LastLevelOnTile _playerCannotWin _coinsGained _powerGained _level _tile _sessionStarted_binary "
        "_sessionFinished_binary HintsTaken UndoTaken _thisSessionDeck _cardGameMode _klondikeTableau "
        "_timeTaken "
        "_dontShowAutoCompleteAgain _noMoreMovesShownAt _hintPanelActive");
}

TEST_F(Sessions, TheSameLevelResumesAndAnotherDropsItUnrecorded) {
    // Aborted levels would be recorded under this rule, so the empty history at the end shows that
    // moving from level 1 to 6 drops the old session without treating it as aborted. Going back to
    // level 1 keeps the same session object and raises no second start event.
    Rules.SaveAbortedLevelsOnHistory = true;
    Flow->GoToGame(GoToGameParameters::kNextLevel);
    const auto first = Flow->CurrentSession;
    Flow->BackToLevelsMenu();
    EXPECT_EQ(SceneAfterAFrame(), "LevelsMenu");
    Flow->GoToGame(1);
    EXPECT_EQ(Flow->CurrentSession, first);
    Flow->GoToGame(6);
    EXPECT_THAT(started, ElementsAre(1, 6));
    EXPECT_THAT(HistoryLevels(), IsEmpty());
}

TEST_F(Sessions, TheFlowMayLeaveTheStartToTheTable) {
    Rules.HandleStartSession = false;
    // The negative numbers are destinations, not levels: they are the values GetNextLevel_ID gives
    // for the map (-3) and the home menu (-2).
    for (const auto& [level, scene] : {std::pair{3, "Game"}, {-3, "LevelsMenu"}, {-2, "Menu"}}) {
        Flow->GoToGame(level);
        EXPECT_EQ(SceneAfterAFrame(), scene);
    }
    EXPECT_TRUE(Session().NewSession);
}

TEST_F(Sessions, AWinIsAnnouncedMergedRecordedAndSavedInThatOrder) {
    Flow->GoToGame(4);
    Session().SetCoinsGained(30);
    Session().SetPowerGained(2);
    std::vector<std::string> heard;
    Flow->OnBeforeSessionFinish.Add(Flow, [&] { heard.push_back("before"); });
    GEvent_GF_PlayerFinishSession::RegisterListener(Flow.Get(), [&](const auto& e) {
        heard.push_back(e.Description + ", " + std::to_string(e.CurrentCoins));
    });
    GEvent_MergeSessionResults::RegisterListener(Flow.Get(), [&] { heard.push_back("merge"); });
    Flow->OnProfileChanged.Add(Flow, [&] { heard.push_back("saved"); });
    Flow->OnAfterSessionFinish.Add(Flow, [&] { heard.push_back("after"); });
    WinLevel();

    // The finish event still reports 100 coins because the 30 gained are merged after it. The
    // profile is saved after the merge, so the file holds 130, and handlers of
    // OnAfterSessionFinish run once that save is done.
    EXPECT_THAT(heard, ElementsAre("before", "GF: Player Finished Session, and won with level ID 4, 100",
                                   "merge", "saved", "after"));
    const auto saved = std::make_shared<Profile>()->Load();
    EXPECT_EQ(saved->Currency, (SerializedCurrencyDictionary{{"Money", 130}, {"Power", 2}}));
    EXPECT_EQ(saved->GetNextLevel_ID(false), 5);
    EXPECT_FALSE(HasSessionFile());
    EXPECT_TRUE(Session().NewSession);
}

TEST_F(Sessions, WinsFollowOneAnotherWhenTheClockIsSetBack) {
    for (int level = 1; level <= 3; ++level) {
        // Each level ends a day earlier by the clock than the one before. If the raw times decided
        // which win is the latest, level 1 would stay the most recent and the order 1, 2, 3 would
        // be lost.
        Time::SetWallClock(Time::WallClock() - 24h);
        Flow->GoToGame(GoToGameParameters::kNextLevel);
        WinLevel();
    }
    EXPECT_THAT(HistoryLevels(), ElementsAre(1, 2, 3));
}

TEST_F(Sessions, DiscardingDropsTheGainsAndRecordsOnlyWhatTheHistoryTakes) {
    const struct {
        bool store, keepAborted, finished;
        std::size_t entries;
    } cases[] = {
        {false, true, true, 0}, {true, false, false, 0}, {true, true, false, 1}, {true, false, true, 1}};
    for (const auto& each : cases) {
        Player().LevelHistory.clear();
        Rules.SaveAbortedLevelsOnHistory = each.keepAborted;
        Flow->GoToGame(2);
        Session().SetCoinsGained(30);
        Session().FinishedSession = each.finished;
        Flow->SessionDiscard(each.store);
        ASSERT_EQ(Player().LevelHistory.size(), each.entries);
        for (const LevelProfile& entry : Player().LevelHistory) EXPECT_EQ(entry.LevelAborted, !each.finished);
        EXPECT_EQ(Player().Currency.At("Money"), kStartingCoins);
        EXPECT_FALSE(HasSessionFile());
    }
}

TEST_F(Sessions, ALevelClosedByLeavingIsDisposedOfByTheMenuOrAtOnceForTheMap) {
    Rules.BackFromGameDiscardsSession = true;
    Flow->GoToGame(1);
    Flow->BackToMenu();
    EXPECT_EQ(SceneAfterAFrame(), "Menu");
    // The menu puts the disposal off to a later frame, so the history is still empty right after
    // this call and holds level 1 once frames have run.
    Flow->MenuLoaded();
    EXPECT_THAT(HistoryLevels(), IsEmpty());
    RunFrames();
    EXPECT_THAT(HistoryLevels(), ElementsAre(1));

    Flow->GoToGame(2);
    Flow->BackToLevelsMenu();
    Flow->GoToGame(3);
    Flow->BackToMenu(true);
    // No frame has run since level 2 was started, so both levels must have been recorded within
    // the calls themselves.
    EXPECT_THAT(HistoryLevels(), ElementsAre(1, 2, 3));
}

TEST_F(Sessions, LeavingBeforeTheDealDoesNotFinishTheNextLevel) {
    Rules.BackFromGameDiscardsSession = true;
    // There is no level to leave yet. If this call left a pending request to finish behind, level
    // 1 would be closed as soon as it was dealt.
    Flow->BackToLevelsMenu();
    Flow->GoToGame(1);
    EXPECT_TRUE(Session().IsRunning());
    EXPECT_THAT(HistoryLevels(), IsEmpty());
}

TEST_F(Sessions, AfterTheLastLevelEveryLevelIsARandomOne) {
    Flow->GoToGame(150);
    EXPECT_FALSE(Session().LastLevelOnTile);
    WinLevel();
    Flow->GoToGame(12);
    // Level 12 was asked for, but with the game beaten the session gets ID 0 on tile 0. Zero marks
    // a random level and must not count as broken.
    EXPECT_EQ(std::tuple(Session().LevelID(), Session().Level(), Session().Tile()), std::tuple(0, 0, 0));
    EXPECT_FALSE(Session().IsBroken());
}

TEST_F(Sessions, ASessionThatCannotBeWonIsRecordedWithNoResult) {
    Flow->ThisInstanceIsTest();
    Session().PlayerCannotWin = true;
    const LevelSession copy(Session());
    // PlayerWon alone does not decide the record: PlayerCannotWin turns this win into a result of
    // 0.
    EXPECT_TRUE(copy.PlayerWon());
    EXPECT_EQ(LevelProfile(copy).Beated, 0);
    EXPECT_EQ(copy.LevelID(), 1);
    EXPECT_FALSE(copy.KlondikeTableau);
}

TEST_F(Sessions, AChangeCallbackHearsOnlyChanges) {
    LevelSession session(false, false, false, 7, 2, 3, 10, 0);
    std::vector<int> heard;
    session.OnCoinsGainedChanged.Add(Flow, [&](int coins) { heard.push_back(coins); });
    // The session starts with 10 coins, so the first 10 and the second 12 change nothing.
    for (const int coins : {10, 12, 12}) session.SetCoinsGained(coins);
    EXPECT_THAT(heard, ElementsAre(12));
}

TEST_F(Sessions, AnEmptySessionIsStoredWithoutNullsAndReadBackWithoutAGame) {
    for (const char* file : {"SessionFile.dat", "ProfileFile.dat"})
        EXPECT_THAT(SavedText(file), testing::Not(testing::HasSubstr("null")));
    EXPECT_FALSE(std::make_shared<LevelSession>()->Load()->KlondikeTableau);
}

TEST_F(Sessions, ACopyKeepsTheLevelAndItsGainsButNotTheGame) {
    LevelSession session(false, true, false, 7, 2, 2, 30, 4);
    session.StartSession(*session.Parameters, 3, 2, true);
    session.HintsTaken = 5;
    const LevelSession copy(session);
    EXPECT_EQ(
        std::tuple(copy.LevelID(), copy.Level(), copy.CoinsGained(), copy.PowerGained(), copy.HintsTaken),
        std::tuple(7, 3, 30, 4, 5));
    EXPECT_TRUE(session.KlondikeTableau && copy.IsRunning());
    EXPECT_FALSE(copy.KlondikeTableau || copy.LastLevelOnTile || copy.Saveable);
    // There are 150 levels, so ID 999 finds no parameters and leaves the pointer empty.
    EXPECT_FALSE(LevelSession(true, 999).Parameters);
}

TEST_F(Sessions, ALevelsOwnSceneCountsAsAGameSceneWhileItRuns) {
    Session().StartSession(LevelParameters(1, "Beach", 1, 10), 1, 1, false);
    EXPECT_TRUE(Flow->IsGameScene("Beach") && Flow->IsOtherScene("Beach"));
    Session().FinishedSession = true;
    EXPECT_FALSE(Flow->IsGameScene("Beach") || Flow->IsOtherScene("Game"));
}

TEST_F(Sessions, AnUntimelyDisposalIsReportedAndOnlyAMissingSessionStopsIt) {
    const Reports reports;
    Flow->GoToGame(1);
    RunFrames();
    Flow->SessionDispose(false, true);
    // The first disposal gives both warnings but still removes the files. Without a session the
    // second one stops at the error, before it can add another warning.
    Flow->CurrentSession = nullptr;
    Flow->SessionDispose(false, true);
    EXPECT_FALSE(HasSessionFile());
    EXPECT_THAT(reports.Warnings, ElementsAre("La sesión no se marcó como terminada.",
                                              "SessionDispose debe ser llamado desde el Menu"));
    EXPECT_THAT(reports.Errors,
                ElementsAre("SessionDispose no encuentra una sesión activa!.\n Abortando..."));
}

}  // namespace
}  // namespace game
