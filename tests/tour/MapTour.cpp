/*
 * Pictures the map: a level's pop-up, its pages, free scrolling and the quests.
 */
#include "game/toolkit/PopUps/PopUp.h"
#include "support/MapJourneys.h"
#include "support/Tour.h"

namespace test {
namespace {

using MapTour = TourTest;

TEST_F(MapTour, EveryPageAndTheLevelPopUp) {
    StartAtMenu(*this);
    // The levels are won before the map opens, up to the entry at index 1 of those at tile 3.
    WinLevelsUpTo(game::DBReader::GetLevelsAtTile(3).at(1));
    OpenMap(*this);
    Tap("Tile 3");
    Wait(0.4f);
    Stop("map-level");
    Tap("Close");
    for (int page = 1; page <= 5; ++page) {
        Wait(0.4f);
        // Pages count from 1 here and from 0 in the scroller, so page 3 must be index 2.
        ASSERT_EQ(MapScroller().currentPageIndex(), page - 1);
        Stop("map-page-" + std::to_string(page));
        if (page < 5) Tap("NextPage");
    }
}

TEST_F(MapTour, FreeScrolling) {
    StartAtMenu(*this);
    OpenFreeMap(*this);
    const float top = MapScroller().Owner().Position.y;
    Drag(engine::Vec2(30, 300), engine::Vec2(30, 700));
    Wait(1);
    // The drag must move the map by more than 1 unit, so a mere tremor does not pass.
    EXPECT_LT(MapScroller().Owner().Position.y, top - 1);
    Wheel(3);
    Wait(1);
    EXPECT_LT(MapScroller().CameraSize(), 5);
    Stop("map-free-scrolling");
}

TEST_F(MapTour, Quests) {
    StartAtMenu(*this);
    game::PopUp::ShowAdvancedPopUp(game::PopUp::QUEST_ADV_POPUP);
    Wait(0.5f);
    Stop("quests");
}

}  // namespace
}  // namespace test
