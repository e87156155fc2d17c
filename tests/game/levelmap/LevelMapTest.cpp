/*
 * Walks through the level map as a player does, opening it, tapping tiles, winning levels and
 * rotating the screen, and checks tile states, pages and the level pop-up. Rules, progress and
 * screen size are mostly set first and the map opened afterwards, so that it starts from them. The
 * tests of the parameterized fixture run twice, once for each value of HandleStartSession. Other
 * tests change the open map's own lists or states to reach cases that its normal content does not
 * give.
 */
#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "game/progression/GameFlow/GameFlowEvents.h"
#include "game/progression/levelmap/PopUpPanel_MenuLevel_Template.h"
#include "game/progression/levelmap/TileButtonSlate_Template.h"
#include "game/table/GameController.h"
#include "game/toolkit/ui/ResolutionChecker.h"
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
    // The running flow's own rules, not a copy; the tests change them in place before they open
    // the map.
    static GameBehaviour& Rules() { return *GameFlow::i()->gameBehaviour; }
    static PopUpPanel_MenuLevel_Template& LevelPopUp() { return *PopUpPanel_MenuLevel_Template::i(); }
    TileButtonSlate_Template& TileButton(int tile) {
        return *Find("Tile " + std::to_string(tile)).Get<TileButtonSlate_Template>();
    }

    /// A letter for each level of the tile: locked, unlocked or beaten.
    static std::string Levels(int tile) {
        // The map must be open and the tile must have a state, since the state is read without a
        // check for null.
        const auto state = LevelsMenuManager::i()->TileState_Dictionary.ValueOr(tile, nullptr);
        std::string letters;
        // The state's number is the index into "LUB", so the letters depend on the enum's order: 0
        // locked, 1 unlocked, 2 beaten. A level without an entry reads as a default state.
        for (const int id : DBReader::GetLevelsAtTile(tile))
            letters += "LUB"[int(state->LevelsState_Dictionary.ValueOr(id, {}).State)];
        return letters;
    }
    // Starts and ends on the map. The tile's earlier levels must already be beaten, because Play
    // has to pick the last one, which the check at the table confirms.
    void WinLastLevelOf(int tile) {
        Answer(*this, "Tile " + std::to_string(tile));
        Answer(*this, "Play");
        ArriveAtTable(*this);
        EXPECT_EQ(CurrentSession().LevelID(), DBReader::GetLevelsAtTile(tile).back());
        // Ends the level directly, without playing the cards.
        GameController::i()->LevelFinished();
        Answer(*this, "NextLevel");
        ArriveAt(*this, "LevelsMenu");
    }
};

class LevelMapWalk : public LevelMap, public testing::WithParamInterface<bool> {};
INSTANTIATE_TEST_SUITE_P(HandleStartSession, LevelMapWalk, testing::Bool());

TEST_P(LevelMapWalk, TheLastLevelOfATileOpensTheNextTile) {
    Rules().HandleStartSession = GetParam();
    // Leaves just the last level of the first tile to win, so the second tile is still locked when
    // the map opens.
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
    // With every level beaten there is no next one to offer, yet Play must still lead to a table.
    Answer(*this, "Play");
    ArriveAtTable(*this);
}

TEST_P(LevelMapWalk, UnlockModes) {
    Rules().HandleStartSession = GetParam();
    using enum UnlockLevelModeEnum;
    using enum UnlockTileModeEnum;
    // Each case gives the two modes, the number of levels won and the letters expected for the
    // first three levels of tiles 1 and 2.
    const struct {
        UnlockLevelModeEnum levels;
        UnlockTileModeEnum tiles;
        int won;
        std::string first, second;
    } cases[] = {{NextLevel, AllStars, 1, "BUL", "LLL"},  {NextLevelForced, AllStars, 2, "BBU", "LLL"},
                 {AllLevels, AllStars, 0, "UUU", "LLL"},  {AfterFirst, AllStars, 0, "ULL", "LLL"},
                 {AfterFirst, AllStars, 1, "BUU", "LLL"}, {NextLevel, XStars, 1, "BUL", "LLL"},
                 {NextLevel, XStars, 2, "BBU", "ULL"}};
    // Matters only to the XStars cases: with one level won the second tile stays "LLL", with two
    // it opens as "ULL". Under AllStars the same two wins leave it locked.
    Rules().xStars = 2;
    for (const auto& mode : cases) {
        // The distance from the start of the array is the number of the case, counted from 0.
        SCOPED_TRACE(&mode - cases);
        Rules().UnlockLevelMode = mode.levels;
        Rules().UnlockTileMode = mode.tiles;
        // The number of wins also falls from one case to the next, from 2 to 0 for instance, so
        // this has to set the progress rather than add to it.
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
    // The rotation follows at once, while the page is still turning. The turn must end on index 2,
    // which is the page named "Page 3", as names count from 1.
    Tap("NextPage");
    Resize(960, 540);
    Wait(0.5f);
    EXPECT_EQ(MapScroller().currentPageIndex(), 2);
    EXPECT_TRUE(Sees("Page 3"));
}

TEST_P(LevelMapWalk, ADoubleTapOnPlayStartsOneLevel) {
    Rules().HandleStartSession = GetParam();
    OpenMap(*this);
    Answer(*this, "Tile 1");
    struct SceneChanges : Tracked {
        int Count = 0;
    } changes;
    // Counts scene changes from here on, after the map has opened, so the only one expected is the
    // change to the table.
    GEvent_GF_SceneChange::RegisterListener(&changes, [&] { ++changes.Count; });
    // Called directly and with no frame between, so the second call comes before the first can
    // have changed the scene.
    LevelPopUp().Play();
    LevelPopUp().Play();
    ArriveAtTable(*this);
    EXPECT_EQ(changes.Count, 1);
    EXPECT_EQ(CurrentSession().LevelID(), 1);
    // Starting a level writes nothing to the history.
    EXPECT_TRUE(Profile::instance()->LevelHistory.empty());
}

TEST_F(LevelMap, ATileWithoutAStateIgnoresClicks) {
    OpenMap(*this);
    // Taken away after the map has opened, so the button is there but its tile has no state to
    // show.
    LevelsMenuManager::i()->TileState_Dictionary.Remove(1);
    Tap("Tile 1");
    Wait(0.5f);
    EXPECT_FALSE(LevelPopUp().isActive());
}

TEST_F(LevelMap, MoreBeatenLevelsThanSpritesShowTheLastSprite) {
    WinLevelsUpTo(2);
    OpenMap(*this);
    TileButtonSlate_Template& tile = TileButton(1);
    tile.TileUnlockedImgs = {tile.TileLockedImg, tile.TileBeatedImg};
    auto& manager = *LevelsMenuManager::i();
    // Raised again so that the tile chooses its picture anew, now from the shortened list.
    manager.OnStartLevelsMenu_2_TilesStart.Raise(manager.TileState_Dictionary);
    EXPECT_EQ(tile.TileImage->Picture, tile.TileBeatedImg);
}

TEST_F(LevelMap, ThePopUpCopesWithForeignLevelsAndWithNone) {
    OpenMap(*this);
    // A copy, so the pop-up's input does not depend on the tile's own dictionary.
    const LevelStates states = TileButton(1).myState->LevelsState_Dictionary;
    // Level 9999 has no state on this tile, so the choice falls on index 1, which is level 1.
    LevelPopUp().ActivatePopUp(1, {9999, 1}, states, UnlockLevelModeEnum::AllLevels);
    // Index 0 is the foreign level, while -1 and 2 lie outside the list of two; a refused choice
    // keeps the former one.
    for (const int refused : {0, -1, 2}) {
        LevelPopUp().SelectButtonListener(refused);
        EXPECT_EQ(LevelPopUp().Selected_Index, 1);
    }

    LevelPopUp().ActivatePopUp(1, {}, {}, UnlockLevelModeEnum::AllLevels);
    // -1 stands for no chosen level, and Play must then leave the player on the map.
    EXPECT_EQ(LevelPopUp().Selected_Index, -1);
    Answer(*this, "Play");
    Wait(1);
    EXPECT_EQ(Scenes::ActiveName(), "LevelsMenu");
}

TEST_F(LevelMap, ThePageIndexStaysInsideAShorterOrEmptySet) {
    OpenMap(*this);
    auto& scroller = MapScroller();
    scroller.GoTo_Instant(99);
    EXPECT_EQ(scroller.currentPageIndex(), std::ssize(scroller.TileCanvases_Portrait) - 1);

    // The landscape set is cut to two pages while the portrait one shows its last page, so the
    // rotation has to bring the index down to 1.
    scroller.TileCanvases_Landscape.resize(2);
    Resize(960, 540);
    Wait(0.5f);
    EXPECT_EQ(scroller.currentPageIndex(), 1);
    EXPECT_TRUE(Sees("Page 2"));

    // Emptied while the landscape set is in use; the rotation then brings up a set without pages,
    // on which both moves must do nothing.
    scroller.TileCanvases_Portrait.clear();
    Resize(540, 960);
    Wait(0.5f);
    scroller.GoToNextPage();
    scroller.GoTo_Instant(3);
    EXPECT_EQ(scroller.currentPage(), nullptr);
    EXPECT_FALSE(scroller.Animating());
}

TEST_F(LevelMap, LeavingCreatesNoResolutionChecker) {
    OpenMap(*this);
    // With every checker gone, switching the camera off must manage without one and must not bring
    // a new one into being.
    for (auto* checker : Scenes::FindAll<ResolutionChecker>()) checker->Destroy();
    Step();
    Object& camera = MapScroller().Owner();
    camera.SetActive(false);
    EXPECT_FALSE(camera.Get<ResolutionChecker>());
    EXPECT_FALSE(ResolutionChecker::i());
}

TEST_F(LevelMap, FreeScrollingTakesNewBoundsAfterARotation) {
    OpenFreeMap(*this);
    // The bounds are as wide as a page 10 units high: 10 * 540 / 960 = 5.625 in portrait and 10 *
    // 960 / 540, about 17.8, in landscape.
    EXPECT_NEAR(MapScroller().bounds().width, 10.f * 540 / 960, 0.05f);
    Resize(960, 540);
    Wait(0.5f);
    const Rect bounds = MapScroller().bounds();
    EXPECT_NEAR(bounds.width, 10.f * 960 / 540, 0.05f);

    // A target far to the right and below leaves the view in that corner of the new bounds, not of
    // the old ones.
    MapScroller().GoTo_Instant(Vec3(100, -100, 0), LevelsMenuScrollManager::kMinZoom);
    Wait(0.5f);
    const Rect view = MapScroller().Owner().Get<Camera>()->View();
    EXPECT_NEAR(view.Max().x, bounds.Max().x, 0.02f);
    EXPECT_NEAR(view.Min().y, bounds.Min().y, 0.02f);
}

TEST_F(LevelMap, OnlyASkippableMoveYieldsToADrag) {
    using Skip = LevelsMenuScrollManager::PlayerCanSkipEnum;
    OpenFreeMap(*this);
    auto& scroller = MapScroller();
    for (const Skip skip : {Skip::No, Skip::Yes}) {
        scroller.GoTo_Instant(0);
        scroller.GoTo_Animated(4, LevelsMenuScrollManager::kKeepZoom, 0.5f, skip);
        // The drag takes 0.1 seconds and so falls within the half-second move.
        Drag(Vec2(10, 400), Vec2(10, 420), 0.1f);
        EXPECT_EQ(scroller.Animating(), skip == Skip::No);
        // Long enough for either movement to end: the move that cannot be skipped has reached page
        // 4, the other was given up on the way.
        Wait(10);
        EXPECT_EQ(scroller.currentPageIndex() == 4, skip == Skip::No);
    }
}

TEST_F(LevelMap, OpensWhereThePlayerIsAndTurnsNoPageUnderThePopUp) {
    OpenMap(*this);
    // Tiles are numbered from 1, so a first page of 10 tiles would make this 11.
    const int firstOfSecondPage =
        1 + MapScroller().currentPage()->myTileButtonsPanel_EditorHelper->NumberOfTiles;
    WinLevelsUpTo(DBReader::GetLevelsAtTile(firstOfSecondPage - 1).back());
    // While an unlock is still to be shown, the map opens on the page of the tile before it, here
    // the first page. With -1 below, none is waiting.
    Profile::instance()->UnlockTileAnimation = firstOfSecondPage;
    OpenMap(*this);
    EXPECT_EQ(MapScroller().currentPageIndex(), 0) << "the page of the tile just completed";

    Profile::instance()->UnlockTileAnimation = -1;
    OpenMap(*this);
    Answer(*this, "Tile " + std::to_string(firstOfSecondPage));
    // The pop-up is open, so this request must not turn the page.
    MapScroller().GoToNextPage();
    Wait(0.5f);
    EXPECT_EQ(MapScroller().currentPageIndex(), 1);
}

TEST_F(LevelMap, ThePopUpAndItsMedallionStandClearOfTheControlsOnEveryScreen) {
    for (const auto& [size, safe] : {std::pair{Vec2(640, 360), Insets{}},
                                     {{2400, 1080}, {.left = 90}},
                                     {{360, 640}, {}},
                                     {{1080, 2400}, {.top = 90, .bottom = 45}}}) {
        SCOPED_TRACE(testing::Message() << size.x << "x" << size.y);
        // Size and insets come before the map opens, so that it is laid out for this screen from
        // the start.
        Screen::Resize(size.x, size.y);
        Screen::SetSafeInsets(safe);
        OpenMap(*this);
        Answer(*this, "Tile 1");
        Wait(0.5f);
        for (const char* part : {"LevelPopUp/tile_open", "LevelPopUp/Panel"}) {
            for (const char* control : {"Back", "PageName", "Pager"})
                EXPECT_TRUE(AreaOf(part).Intersection(AreaOf(control)).Empty()) << part << " " << control;
        }
        // Closed again so that the next screen starts without a pop-up.
        Tap("LevelPopUp/Close");
        Wait(0.5f);
    }
}

// The pictures keep their shape and cover any screen, and every tile stays on the screen and clear of the
// controls.
TEST_F(LevelMap, PicturesKeepTheirShapeCoverTheScreenAndTilesStayClearOnEveryScreen) {
    struct Case {
        int width, height;
        Insets safe;
    };
    for (const Case& screen :
         {Case{360, 640}, Case{1080, 2400, {90, 0, 0, 0}}, Case{2400, 1080, {0, 0, 0, 90}}, Case{1536, 2048},
          Case{2048, 1536}, Case{1920, 1080}}) {
        SCOPED_TRACE(testing::Message() << screen.width << "x" << screen.height);
        Screen::Resize(screen.width, screen.height);
        Screen::SetSafeInsets(screen.safe);
        OpenMap(*this);
        for (int page = 0; page < std::ssize(MapScroller().TileCanvases()); ++page) {
            MapScroller().GoTo_Instant(page);
            Wait(0.1f);
            Object& shown = MapScroller().TileCanvases()[page]->Owner();
            const Image& picture = *shown.Descendant("Picture")->Get<Image>();
            const Rect covered = ScreenRect(picture.Owner());
            const Vec2 drawn = covered.Size();
            // Compares width to height as drawn with the same ratio in the picture itself, so a
            // stretched picture fails even if it covers the screen.
            EXPECT_NEAR(drawn.x / drawn.y, picture.Picture.Size().x / picture.Picture.Size().y, 0.01f);
            // Two opposite corners are enough for a rectangle: on 360x640 the points (1, 1) and
            // (359, 639), one pixel in from the edges.
            EXPECT_TRUE(covered.Contains(Vec2(1)) && covered.Contains(Screen::Size() - 1.f))
                << "page " << page;
            const Rect safe = Screen::SafeArea();
            for (const auto& tile : shown.Descendant("Tiles")->Children()) {
                const Rect box = ScreenRect(*tile);
                // Tiles must stay within the safe area, which the insets make smaller than the
                // screen, whereas the picture has to reach beneath the insets too.
                EXPECT_TRUE(safe.Contains(box.Min()) && safe.Contains(box.Max())) << tile->Name;
                for (const char* control : {"Back", "PageName", "Pager"}) {
                    EXPECT_TRUE(ScreenRect(Find(control)).Intersection(box).Empty()) << tile->Name << control;
                }
            }
        }
    }
}

}  // namespace
}  // namespace test
