/*
 * Pictures the roulette from the first spin to its chest, then chests opened directly, the offer
 * of free coins and the unlock panel. The tests wait for controls by name, since the pop-ups
 * follow one another in their own time.
 */
#include "game/Ads/Modules/UnlockAdPanelPopUp.h"
#include "game/economy/roulette/ChestPopUp.h"
#include "game/toolkit/PopUps/PopUp_Template.h"
#include "support/Journeys.h"
#include "support/Prizes.h"
#include "support/Tour.h"

namespace test {
namespace {

using namespace game;
using RouletteTour = TourTest;

TEST_F(RouletteTour, Spin) {
    StartAtMenu(*this);
    // The wheel is rigged before it is opened, so that each run ends at the same prize and the
    // pictures stay comparable.
    RigWheel(0);
    TapWhenReady(*this, "Roulette");
    WaitFor("Spin");
    Stop("roulette");
    Tap("Spin");
    Wait(0.5f);
    Stop("roulette-spinning");
    WaitFor("NoAd");
    Stop("roulette-offer");
    // Declining the ad still leads on to the chest, which is the next thing to wait for.
    Tap("NoAd");
    WaitFor("ChestPopUp/Continue");
    Stop("chest-coins");
}

TEST_F(RouletteTour, OtherChests) {
    StartAtMenu(*this);
    // The text holds five amounts divided by semicolons, so the opened chest shows five rewards at
    // once.
    ChestPopUp::SetChest_Normal(
        RewardData::Deserialize_Rewards("1000;10;5;3;12"),
        {ChestPopUp::REWARD_TITLE_KEY_STARTER_KIT, ChestPopUp::REWARD_IMAGE_KEY_NORMAL});
    WaitFor("OpenChest");
    Stop("chest-closed");
    Tap("OpenChest");
    WaitFor("ChestPopUp/Continue");
    Stop("chest-five");
    // Nothing here taps the first chest away. The second is set only once no advanced pop-up is
    // active, so that the two do not overlap.
    WaitUntil([] { return !PopUp_Template::IsAdvancedPopUpActive(); });

    ChestPopUp::SetChest_Rewarded(
        RewardData::GetBeesRewards(3, 9),
        {ChestPopUp::REWARD_TITLE_KEY_BEES, ChestPopUp::REWARD_IMAGE_KEY_BEES, /*FullScreen=*/true}, "Bees");
    WaitFor("NoAd");
    Stop("chest-rewarded");
    Tap("NoAd");
    WaitFor("ChestPopUp/Continue");
    Stop("chest-bees");
}

TEST_F(RouletteTour, FreeCoins) {
    StartAtMenu(*this);
    TapWhenReady(*this, "Shop");
    TapWhenReady(*this, "MarketPopUp/Close");
    WaitFor("CurrencyAdsPopUp/OkButton");
    // The offer can appear while the shop is still leaving, and the shop would then be in the
    // picture.
    WaitUntilGone("MarketPopUp");
    Stop("free-coins");
}

TEST_F(RouletteTour, Unlock) {
    StartAtTable(*this);
    PopUp_Template::ShowAdvancedPopUp(UnlockAdPanelPopUp::kAlias);
    WaitFor("WatchAd");
    Stop("unlock-hints");
}

}  // namespace
}  // namespace test
