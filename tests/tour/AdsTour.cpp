/*
 * Pictures the consent question, the banner, a rewarded ad and the ad test scene. Each test plays
 * the game to its screen, waits for a control by name, and hands the screen to Stop.
 */
#include "game/Ads/Core/AdManager.h"
#include "game/Ads/TestScene/AdTesterMenuButton.h"
#include "support/TableJourneys.h"
#include "support/Tour.h"

namespace test {
namespace {

using namespace game;
using AdsTour = TourTest;

TEST_F(AdsTour, Consent) {
    // Set before Boot, so that the game already starts with it.
    Options.Eu = true;
    Boot();
    WaitFor("YesButton");
    Wait(0.4f);
    Stop("consent");
}

TEST_F(AdsTour, HouseAds) {
    StartAtTable(*this);
    WaitFor("AdBanner");
    Stop("ad-banner");
    AdManager::Rewarded_Show();
    WaitFor("AdClose");
    Wait(1.5f);
    Stop("ad-rewarded");
}

TEST_F(AdsTour, TestScene) {
    StartAtMenu(*this);
    Find("Play").Add<AdTesterMenuButton>().GoToAdTestScene();
    Answer(*this, "Banner/Load");
    Answer(*this, "Banner/Show");
    Wait(0.2f);
    Stop("ad-test-scene");
}

}  // namespace
}  // namespace test
