/*
 * Checks the overlay that covers a change of scene: it fades without jumps, is opaque when the
 * scene changes, and waits for starters before the change and for an interstitial after it. The
 * tests request a load through static calls, then advance time until the target scene is active
 * and the loading screen is done.
 */
#include "game/Ads/Core/AdManager.h"
#include "game/progression/GameFlow/Canvas_Template.h"
#include "game/progression/GameFlow/LoadingScreenManager.h"
#include "game/toolkit/ui/FadePopUp.h"
#include "support/GameTest.h"
#include "support/Journeys.h"

namespace game {
namespace {

using namespace test;
using Screen = LoadingScreenManager;

class LoadingScreen : public GameTest {
protected:
    LoadingScreen() {
        Scenes::Register("Other", [](Object&) {});
    }

    static float Opacity() {
        const auto* screen = Scenes::Find<Screen>();
        // A missing or inactive overlay counts as fully transparent, so the frames around a load
        // compare like those within it.
        return screen && screen->SceneThings->ActiveSelf() ? screen->fadePopUp->myCG->Alpha : 0;
    }

    /// Follows a load to its end: the overlay never jumps, and hides the change of scene completely.
    void ExpectACalmChangeTo(const std::string& scene) {
        // The scene becomes active while the overlay is still opaque, so the second condition
        // keeps the fade-out under observation too.
        while (Scenes::ActiveName() != scene || Screen::InLoadingScreen) {
            ASSERT_LT(Time::Now(), kPatience);
            const float before = Opacity();
            const std::string sceneBefore = Scenes::ActiveName();
            Step();
            EXPECT_NEAR(Opacity(), before, 0.05f);
            EXPECT_TRUE(Scenes::ActiveName() == sceneBefore || Opacity() == 1);
        }
    }
};

TEST_F(LoadingScreen, HidesEveryChangeOfSceneWithoutAFlash) {
    Boot();
    ExpectACalmChangeTo("Menu");
    EXPECT_TRUE(Canvas_Template::AnimationFinished);
    EXPECT_TRUE(CanTap("Play"));

    std::vector<std::string> heard;
    Screen::LoadScene("", "Other", [&] { heard.push_back("first"); });
    // Requested while the first load is under way, so it is dropped together with its callback.
    Screen::LoadScene("", "Menu", [&] { heard.push_back("second"); });
    Step(10);
    EXPECT_FALSE(CanTap("Play"));
    EXPECT_LT(Find("spinner").Rotation, 0);
    ExpectACalmChangeTo("Other");
    EXPECT_THAT(heard, testing::ElementsAre("first"));
}

TEST_F(LoadingScreen, AMissingSceneLeavesThePlayerWhereTheyWere) {
    StartAtMenu(*this);
    for (const Screen::SceneId& missing : std::vector<Screen::SceneId>{"", -1, "Nowhere"}) {
        Screen::LoadScene(0, missing, [] { ADD_FAILURE(); });
        ArriveAt(*this, "Menu");
        EXPECT_TRUE(CanTap("Play"));
    }
    // A failed load must not leave the loading screen busy: a valid one has to work straight
    // after.
    Screen::LoadScene(0, "Other");
    ArriveAt(*this, "Other");
}

TEST_F(LoadingScreen, TheNewSceneWaitsForEveryStarter) {
    StartAtMenu(*this);
    // This starter finishes itself and the next does not, so one finish stays outstanding until
    // the explicit call below.
    Screen::WaitForOthers_AddStarter([] { Screen::WaitForOthers_Finisher(); });
    Screen::WaitForOthers_AddStarter([] {});
    Screen::LoadScene("", "Other");
    Wait(5);
    EXPECT_EQ(Scenes::ActiveName(), "Menu");
    Screen::WaitForOthers_Finisher();
    ArriveAt(*this, "Other");
}

TEST_F(LoadingScreen, WaitsThreeSecondsAtMostForTheNewScenesInterstitial) {
    Scenes::Register("Other", [](Object&) { Screen::WaitInterstitial = true; });
    StartAtMenu(*this);
    AdManager::Initialized = true;
    Screen::LoadScene("", "Other");
    WaitForScene("Other");
    Wait(2.9f);
    EXPECT_EQ(Opacity(), 1);
    // Now 3.7 seconds in, which leaves 0.7 after the limit of three for the fade-out.
    Wait(0.8f);
    EXPECT_FALSE(Screen::InLoadingScreen);
    EXPECT_FALSE(Screen::WaitInterstitial);
}

}  // namespace
}  // namespace game
