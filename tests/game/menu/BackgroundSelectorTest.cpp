/*
 * Drives the background pop-up as a player would: a chosen picture has to show at once, last over
 * a restart and stay selected when the screen turns.
 */
#include "game/presentation/BackgroundCanvas/BGSelectorItem.h"
#include "game/presentation/BackgroundCanvas/BackgroundCanvas.h"
#include "support/GameTest.h"
#include "support/Journeys.h"
#include "support/SettingsJourneys.h"

namespace game {
namespace {

using namespace test;

class BackgroundSelector : public GameTest {
protected:
    std::string ShownPicture() {
        return Find("BackgroundCanvas").Get<BackgroundCanvas>()->background->Picture.Name();
    }
};

TEST_F(BackgroundSelector, AChoiceShowsAtOnceAndSurvivesARestart) {
    // The choice is made in a separate process, so the start that follows shares no memory with it
    // and can know the picture only from saved data.
    InFreshProcess([&] {
        StartAtMenu(*this);
        OpenPopUp(*this, "Backgrounds");
        EXPECT_TRUE(Sees("Colours/Solido1/Selected"));
        Tap("Landscapes/Paisaje2");
        EXPECT_TRUE(Sees("Paisaje2/Selected"));
        EXPECT_FALSE(Sees("Solido1/Selected"));
        EXPECT_EQ(ShownPicture(), "backgrounds/desert_dusk");
        Quit();
    });
    StartAtMenu(*this);
    EXPECT_EQ(ShownPicture(), "backgrounds/desert_dusk");
}

TEST_F(BackgroundSelector, ItFollowsTurnsOfTheScreenAndReusesItsButtons) {
    StartAtMenu(*this);
    for (int opening = 0; opening < 2; ++opening) {
        OpenPopUp(*this, "Backgrounds");
        Resize(960, 540);
        Step(3);
        Tap("Landscape/Content/Pages/Patterns/Abstracto4");
        Resize(540, 960);
        Step(3);
        EXPECT_TRUE(Sees("Portrait/Content/Patterns/Abstracto4/Selected"));
        EXPECT_EQ(Scenes::FindAll<BGSelectorItem>().size(), 12u);
        ClosePopUp(*this);
    }
    // Hidden buttons are included here: 12 for each orientation. Building them anew on the second
    // opening would give more than 24.
    EXPECT_EQ(Scenes::World().GetAllInChildren<BGSelectorItem>(true).size(), 24u);
}

}  // namespace
}  // namespace game
