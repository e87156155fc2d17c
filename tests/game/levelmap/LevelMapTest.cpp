#include "game/table/GameController.h"
#include "support/GameTest.h"
#include "support/MapJourneys.h"

namespace test {
namespace {

using namespace game;

class LevelMap : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        StartAtMenu(*this);
    }
    static GameBehaviour& Rules() { return *GameFlow::i()->gameBehaviour; }

    /// A letter for each level of the tile: locked, unlocked or beaten.
    static std::string Levels(int tile) {
        const auto state = LevelsMenuManager::i()->TileState_Dictionary.ValueOr(tile, nullptr);
        std::string letters;
        for (const int id : DBReader::GetLevelsAtTile(tile))
            letters += "LUB"[int(state->LevelsState_Dictionary.ValueOr(id, {}).State)];
        return letters;
    }
    void WinLastLevelOf(int tile) {
        Answer(*this, "Tile " + std::to_string(tile));
        Answer(*this, "Play");
        ArriveAtTable(*this);
        EXPECT_EQ(CurrentSession().LevelID(), DBReader::GetLevelsAtTile(tile).back());
        GameController::i()->LevelFinished();
        Answer(*this, "NextLevel");
        ArriveAt(*this, "LevelsMenu");
    }
};

class LevelMapWalk : public LevelMap, public testing::WithParamInterface<bool> {};
INSTANTIATE_TEST_SUITE_P(HandleStartSession, LevelMapWalk, testing::Bool());

TEST_P(LevelMapWalk, TheLastLevelOfATileOpensTheNextTile) {
    Rules().HandleStartSession = GetParam();
    WinLevelsUpTo(DBReader::GetLevelsAtTile(1).back() - 1);
    Tap("Map");
    ArriveAt(*this, "LevelsMenu");
    EXPECT_EQ(Levels(2)[0], 'L');
    WinLastLevelOf(1);
    EXPECT_EQ(Levels(2)[0], 'U');
}

TEST_F(LevelMap, PlayGoesOnPastTheLastLevel) {
    WinLevelsUpTo(DBReader::GetMaxLevel() - 1);
    OpenMap(*this);
    WinLastLevelOf(DBReader::GetMaxTile());
    Tap("Back");
    ArriveAt(*this, "Menu");
    Answer(*this, "Play");
    ArriveAtTable(*this);
}

TEST_F(LevelMap, UnlockModes) {
    using enum UnlockLevelModeEnum;
    using enum UnlockTileModeEnum;
    const struct {
        UnlockLevelModeEnum levels;
        UnlockTileModeEnum tiles;
        int won;
        std::string first, second;
    } cases[] = {{NextLevel, AllStars, 1, "BUL", "LLL"},  {NextLevelForced, AllStars, 2, "BBU", "LLL"},
                 {AllLevels, AllStars, 0, "UUU", "LLL"},  {AfterFirst, AllStars, 0, "ULL", "LLL"},
                 {AfterFirst, AllStars, 1, "BUU", "LLL"}, {NextLevel, XStars, 1, "BUL", "LLL"},
                 {NextLevel, XStars, 2, "BBU", "ULL"}};
    Rules().xStars = 2;
    for (const auto& mode : cases) {
        SCOPED_TRACE(&mode - cases);
        Rules().UnlockLevelMode = mode.levels;
        Rules().UnlockTileMode = mode.tiles;
        WinLevelsUpTo(mode.won);
        OpenMap(*this);
        EXPECT_EQ(Levels(1).substr(0, 3), mode.first);
        EXPECT_EQ(Levels(2).substr(0, 3), mode.second);
    }
}

TEST_F(LevelMap, ASwipeTurnsThePageAndARotationFinishesTheTurn) {
    OpenMap(*this);
    Drag(engine::Vec2(450, 800), engine::Vec2(250, 800), 0.5f);
    Wait(0.5f);
    EXPECT_EQ(MapScroller().currentPageIndex(), 1);
    Tap("NextPage");
    Resize(960, 540);
    Wait(0.5f);
    EXPECT_EQ(MapScroller().currentPageIndex(), 2);
    EXPECT_TRUE(Sees("Page 3"));
}

}  // namespace
}  // namespace test
