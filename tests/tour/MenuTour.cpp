/*
 * Pictures the menu and what opens from it or before it: splash, loading screen, notices,
 * settings, backgrounds and developer tools. Options and rules are changed before the game starts,
 * so that it starts with them, and the test then brings up one screen after another for Stop.
 */
#include "engine/resources/Resources.h"
#include "engine/scene/Templates.h"
#include "game/foundation/BasicTools/DebugPanel.h"
#include "game/foundation/BasicTools/fps.h"
#include "game/foundation/core/Profile.h"
#include "game/progression/GameFlow/GameFlow.h"
#include "game/progression/GameFlow/LoadingScreenManager.h"
#include "game/progression/GameFlow/MenuController.h"
#include "support/Journeys.h"
#include "support/SettingsJourneys.h"
#include "support/Tour.h"

namespace test {
namespace {

using namespace game;
using MenuTour = TourTest;

TEST_F(MenuTour, Opening) {
    StartAtMenu(*this);
    Stop("menu");
    // The loading screen stays for as long as a starter is at work.
    LoadingScreenManager::WaitForOthers_AddStarter([] {});
    GameFlow::i()->ChangeScene("Menu", LoadingMode::LoadingScreen);
    Wait(1);
    Stop("loading");
}

TEST_F(MenuTour, Splash) {
    Boot();
    WaitUntil([] { return Profile::instance() != nullptr; });
    // Added while the loading goes on, the starter keeps the loading screen up through the wait,
    // so that Find still has one to return and its SceneThings can be hidden.
    LoadingScreenManager::WaitForOthers_AddStarter([] {});
    Wait(1);
    Scenes::Find<LoadingScreenManager>()->SceneThings->SetActive(false);
    Stop("splash");
}

TEST_F(MenuTour, CookiesNoticeAndWelcome) {
    Options.Eu = true;
    StartAtMenu(*this);
    Stop("menu-cookies");
    MenuController::i()->ShowNewProfile(*Profile::instance());
    Stop("menu-welcome");
}

TEST_F(MenuTour, LevelSelectorAndDeveloperTools) {
    // The changes reach the game only because Load hands out the same object that the game reads.
    const auto rules = Resources::Load<GameBehaviour>("GameBehaviour");
    rules->UseMenuLevels = false;
    rules->UseLevelSelector = rules->UseLevelSelector_Debug = true;
    StartAtMenu(*this);
    Tap("Levels");
    Stop("menu-level-selector");
    Tap("Item 1");

    Object& panel = *Templates::Instantiate("DebugPanel", Scenes::ActiveRoot());
    Object& counter = *Templates::Instantiate("FrameCounter", Scenes::ActiveRoot());
    // The two objects get two frames of their own before they are activated, so that the
    // activation comes after whatever they do to themselves at their start.
    Step(2);
    panel.SetActive(true);
    counter.SetActive(true);
    counter.Get<fps>()->StartRoutine(counter.Get<fps>()->FPSCOUNTER());
    Tap("DebugToggle");
    Tap("FakeInput");
    Type("12");
    Tap("Fake progress");
    // Over a second passes, so that the counter has a reading. It is 60.00 as long as the test's
    // frames advance the clock by a sixtieth of a second.
    Wait(1.1f);
    // The 12 typed into the panel must come back as the number of played levels.
    EXPECT_EQ(Profile::PlayedLevels(), 12);
    EXPECT_EQ(TextOf("FramesPerSecond"), "60.00");
    Stop("debug-panel");
    // The cross and a tap beside the panel both put it away again.
    const auto* debug = panel.Get<DebugPanel>();
    // Each round ends with the panel open again, so that the second way of closing starts from the
    // same state as the first.
    for (const char* away : {"Close", "Outside"}) {
        Tap(away);
        EXPECT_FALSE(debug->MainPanel->ActiveSelf()) << away;
        Tap("DebugToggle");
        EXPECT_TRUE(debug->MainPanel->ActiveSelf()) << away;
    }
}

TEST_F(MenuTour, InterstitialTest) {
    Options.Offline = true;
    StartAtMenu(*this);
    GameFlow::i()->ChangeScene("InterstitialTestScene", LoadingMode::Sync);
    Step(2);
    Tap("Show");
    // The game is offline, so Show has no ad to present and the state must say so.
    EXPECT_EQ(TextOf("AdState"), "Not Yet Loaded");
    Stop("interstitial-test");
    Tap("Back");
    // The scene can be the menu before its controller exists, so both are awaited.
    WaitUntil([] { return GameFlow::i()->IsMenuScene() && MenuController::i() != nullptr; });
}

TEST_F(MenuTour, Settings) {
    StartAtMenu(*this);
    OpenSettings(*this);
    Stop("settings");
}

TEST_F(MenuTour, SettingsPanel) {
    Options.Eu = true;
    UseTheSettingsPanel();
    StartAtMenu(*this);
    OpenSettings(*this);
    Stop("settings-panel");
}

TEST_F(MenuTour, Backgrounds) {
    StartAtMenu(*this);
    OpenPopUp(*this, "Backgrounds");
    Tap("Paisaje1");
    Wait(0.3f);
    Stop("backgrounds");
    ClosePopUp(*this);
    // The background that was tapped stays on the menu after the pop-up closes.
    Stop("menu-on-a-picture");
}

}  // namespace
}  // namespace test
