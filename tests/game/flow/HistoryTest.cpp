/*
 * Checks how the profile turns its list of past results into answers: which levels count as won,
 * which tiles are open and which level comes next. Each test loads the data, writes wins into
 * LevelHistory, sets the shared Rules and then queries the profile. Tests with a table of cases
 * replace the whole history for each row, so no row builds on the one before.
 */
#include "support/FlowTest.h"

namespace game {
namespace {

using testing::ElementsAre;

class History : public test::FlowTest {
protected:
    History() { LoadData(); }

    void Replace(const std::vector<int>& wins) {
        Player().LevelHistory.clear();
        RecordWins(wins);
    }
};

TEST_F(History, AbortedAndWeakResultsAreNoWins) {
    EXPECT_THAT(Player().GetLevelsAvalaible(), ElementsAre(1));
    RecordWins({6, 2, 2, 1, 8, 9});
    auto& entries = Player().LevelHistory;
    // Levels 2 and 1 now share a finish time, which makes the tie for the most recent win. The
    // aborted level 8 and level 9 with its zero result must drop out, leaving 6 as the greatest
    // win.
    entries[3].LevelFinished = entries[2].LevelFinished;
    entries[4].LevelAborted = true;
    entries[5].Beated = 0;

    EXPECT_EQ(Player().GetHistory_LevelsAboveBeated(1).size(), 4u);
    EXPECT_EQ(Player().GetHistory_DistinctLevelsCompleted(1), 4);
    EXPECT_EQ(Player().GetHistory_MostRecentBeated(1), &entries[2]) << "the first of equally recent ones";
    EXPECT_EQ(Player().GetHistory_MostRecentBeated_OnTile(2, 1), &entries[0]);
    EXPECT_EQ(Player().GetHistory_MostRecentBeated_OnTile(3, 1), nullptr);
    EXPECT_EQ(Player().GetHistory_GreaterLevelEverBeated(1), 6);
    EXPECT_THAT(Player().GetLevelsAvalaible(), ElementsAre(1, 2, 6, 7));
    EXPECT_TRUE(Player().GetHistory_IsLevelBeated(1, Rules)) << "a result equal to the threshold";
    EXPECT_FALSE(Player().GetHistory_IsLevelBeated(9, Rules));
    EXPECT_EQ(Profile::TotalLevelID(), 5);
    EXPECT_EQ(Profile::PlayedLevels(), 6);
}

TEST_F(History, TheNextLevelFollowsTheMostRecentOrTheGreatestWin) {
    using enum NextLevelBehaviourEnum;
    // A straight request follows the latest win even when the rule names the greatest: wins 1, 5,
    // 2 give 3, not 6. After 150 and then 7 the answer is 8, so a later win neither triggers the
    // reset nor runs past the last level.
    const struct {
        std::vector<int> wins;
        NextLevelBehaviourEnum follow;
        bool straight;
        int next;
    } cases[] = {{{}, GreaterLevelEverBeated, false, 1},        {{1, 5, 2}, MostRecentSession, false, 3},
                 {{1, 5, 2}, GreaterLevelEverBeated, false, 6}, {{1, 5, 2}, GreaterLevelEverBeated, true, 3},
                 {{150, 7}, GreaterLevelEverBeated, false, 8},  {{149}, MostRecentSession, true, 150}};
    Rules.EndGame_Behaviour = EndGameBehaviourEnum::ResetProfileLevels;
    for (const auto& each : cases) {
        Replace(each.wins);
        Rules.NextLevelBehaviour = each.follow;
        EXPECT_EQ(Player().GetNextLevel_ID(each.straight), each.next);
    }
}

TEST_F(History, AfterTheLastLevelComesWhatTheSettingsSay) {
    using enum EndGameBehaviourEnum;
    using enum EndGameBehaviourSceneLoadEnum;
    const struct {
        EndGameBehaviourEnum end;
        EndGameBehaviourSceneLoadEnum scene;
        bool straight;
        int next;
    } cases[] = {{LoadLevel0, GoToMap, true, 0},
                 {ResetProfileLevels, NextLevel, true, 1},
                 {ResetProfileLevels, GoToHome, true, -2},
                 {ResetProfileLevels, GoToMap, true, -3},
                 {ResetProfileLevels, GoToMap, false, 1}};
    for (const auto& each : cases) {
        Replace({150});
        Rules.EndGame_Behaviour = each.end;
        Rules.EndGame_SceneToLoad = each.scene;
        // Has to be asked before the next call: under ResetProfileLevels, GetNextLevel_ID empties
        // the history, and the win of level 150 goes with it.
        EXPECT_TRUE(Player().GameBeated());
        EXPECT_EQ(Player().GetNextLevel_ID(each.straight), each.next);
        EXPECT_EQ(Player().LevelHistory.empty(), each.end == ResetProfileLevels);
    }

    Replace({150});
    Rules.UseMenuLevels = false;
    EXPECT_FALSE(Player().GameBeated());
    EXPECT_EQ(Player().GetNextLevel_ID(true), 151);
}

TEST_F(History, ATileOpensOnTheWinsOfTheOneBefore) {
    using enum UnlockTileModeEnum;
    // Tile 2 depends on levels 1 to 5. Winning 4 twice still leaves 5 missing, and level 1 won
    // twice is one star of the two needed. With zero stars needed, an empty history keeps the tile
    // shut, yet a win of level 40 opens it.
    const struct {
        std::vector<int> wins;
        UnlockTileModeEnum mode;
        int stars;
        bool open;
    } cases[] = {{{1, 2, 3, 4, 4, 6}, AllStars, 0, false},
                 {{5, 4, 3, 2, 1}, AllStars, 0, true},
                 {{1, 1}, XStars, 2, false},
                 {{1, 4}, XStars, 2, true},
                 {{}, XStars, 0, false},
                 {{40}, XStars, 0, true}};
    for (const auto& each : cases) {
        Replace(each.wins);
        Rules.UnlockTileMode = each.mode;
        Rules.xStars = each.stars;
        EXPECT_TRUE(Player().GetHistory_IsTileUnlocked(1, Rules));
        EXPECT_EQ(Player().GetHistory_IsTileUnlocked(2, Rules), each.open)
            << testing::PrintToString(each.wins);
    }
}

TEST_F(History, TheSampleHistoryEndsWithAReplay) {
    Flow->ModifyProfile(Profile("Tester", {}, GameFlow::GenerateDefaultLevelProfile_ForTesting(), 1));
    const auto saved = std::make_shared<Profile>()->Load();
    // Next is 8 although 10 has been won, so the latest entry replays level 7.
    EXPECT_EQ(saved->GetNextLevel_ID(false), 8);
    EXPECT_EQ(saved->GetHistory_GreaterLevelEverBeated(1), 10);
}

}  // namespace
}  // namespace game
