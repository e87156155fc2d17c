/*
 * Drives the interstitial test scene through a failed load, a successful load and a failed
 * showing, and waits each time for its label to follow.
 */
#include "game/progression/GameFlow/GameFlow.h"
#include "support/GameTest.h"
#include "support/Journeys.h"

namespace game {
namespace {

using InterstitialScene = test::GameTest;

TEST_F(InterstitialScene, ItsLabelFollowsTheAd) {
    const auto expectState = [&](const std::string& state) {
        WaitUntil([&] { return TextOf("AdState") == state; }, kPatience, state);
    };
    // Set before the scene opens, because the first load starts without a tap.
    Desktop().Ads.Fail = true;
    test::StartAtMenu(*this);
    GameFlow::i()->ChangeScene("InterstitialTestScene", LoadingMode::Sync);
    WaitForScene("InterstitialTestScene");
    expectState("Fail To Load");

    Desktop().Ads.Fail = false;
    Tap("Load");
    expectState("Loaded!");
    Desktop().Ads.FailsToShow = true;
    Tap("Show");
    expectState("Fail To Show");
}

}  // namespace
}  // namespace game
