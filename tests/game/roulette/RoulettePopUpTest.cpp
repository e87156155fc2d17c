/*
 * Plays the roulette pop-up inside the running game, from the menu to the chest, and checks what
 * reaches the player's balances. A test that spins first fixes the outcome with RigWheel, since
 * the draw happens in the spin itself. The prize then either waits as an offer or goes straight to
 * the chest. The balances are kept between the sessions of one test, which lets a test end a
 * process midway and look at the result from a new start.
 */
#include "PuppetAds.h"
#include "game/Ads/Modules/RewardPanelEvents.h"
#include "game/economy/roulette/RouletteEvents.h"
#include "game/economy/roulette/RoulettePopUp.h"
#include "game/presentation/SoundFrameWork/SoundSystem.h"
#include "game/progression/GameFlow/GameFlow.h"
#include "game/toolkit/PopUps/PopUp_Template.h"
#include "support/GameTest.h"
#include "support/Journeys.h"
#include "support/Prizes.h"

namespace game {
namespace {

using test::Balance;
using test::TapWhenReady;

class RoulettePopUpTest : public test::GameTest {
protected:
    static RoulettePopUp& PopUp() {
        // The result is dereferenced unchecked, so call this once the pool object exists and holds
        // the pop-up.
        return *PopUp_Template::PoolGameObject->GetInChildren<RoulettePopUp>(true);
    }

    void LeaveTheChest() {
        TapWhenReady(*this, "ChestPopUp/Continue");
        // The next balance check or spin must not begin while a pop-up is still up.
        WaitUntil([] { return !PopUp_Template::IsAdvancedPopUpActive(); }, 1);
    }
};

TEST_F(RoulettePopUpTest, EveryPrizeReachesItsBalanceWithAndWithoutTheAd) {
    struct Case {
        int Slice;
        /// Empty when nothing is offered.
        std::string Choice;
        // The discount case pays 0, so for it the test proves that its balance stays as it was.
        std::string Currency;
        int Paid;
    };
    // The ad does not multiply by a fixed factor: slices 0 to 2 triple (100 to 300, 2 to 6, 75 to
    // 225), while slice 3 doubles (4 to 8).
    const Case cases[] = {
        {0, "NoAd", "Money", 100}, {0, "WatchAd", "Money", 300}, {1, "NoAd", "Hint", 2},
        {1, "WatchAd", "Hint", 6}, {2, "NoAd", "Money", 75},     {2, "WatchAd", "Money", 225},
        {3, "NoAd", "Hint", 4},    {3, "WatchAd", "Hint", 8},    {4, "", "Money", 300},
        {5, "", "Discount", 0},
    };
    test::StartAtMenu(*this);
    const auto ads = test::PuppetAds::Install();
    for (const auto& [slice, choice, currency, paid] : cases) {
        SCOPED_TRACE(std::to_string(slice) + choice);
        // Balances add up over the cases, so each case measures from its own start.
        const int before = Balance(currency);
        test::RigWheel(slice);
        test::SpinTheWheel(*this);
        if (!choice.empty()) {
            WaitFor(choice);
            EXPECT_EQ(TextOf(choice + "/Amount"), std::to_string(paid));
            // An open offer has paid nothing yet.
            EXPECT_EQ(Balance(currency), before);
            choice == "WatchAd" ? ads->Watch(*this) : Tap(choice);
        }
        LeaveTheChest();
        EXPECT_EQ(Balance(currency), before + paid);
    }
    Wait(1);
    EXPECT_EQ(TextOf("Balance"), std::to_string(Balance("Money")));
}

TEST_F(RoulettePopUpTest, TheSpinTheStopAndTheChestAreHeardInTurn) {
    test::StartAtMenu(*this);
    test::RigWheel(4);
    test::SpinTheWheel(*this);
    // Each sound is waited for after the one before it was heard, which is what checks the order.
    for (const char* sound : {"RuletaTic", "Reward", "chest"})
        WaitUntil([&] { return SoundSystem::i()->IsPlayingSound(sound); }, kPatience, sound);
}

TEST_F(RoulettePopUpTest, APrizeOutlastsACrashInTheChest) {
    test::InFreshProcess([&] {
        test::StartAtMenu(*this);
        test::RigWheel(4);
        test::SpinTheWheel(*this);
        // The process ends with Continue untapped, so the 300 of slice 4 must be stored before the
        // chest is left.
        WaitFor("ChestPopUp/Continue");
    });
    test::StartAtMenu(*this);
    EXPECT_EQ(Balance("Money"), CurrencyManager::i()->GetCurrency_initial("Money") + 300);
}

TEST_F(RoulettePopUpTest, QuittingPaysAPrizeOnceWhetherItIsOnOfferOrClaimed) {
    for (const bool claimed : {false, true}) {
        test::InFreshProcess([&] {
            test::StartAtMenu(*this);
            test::RigWheel(1);
            test::SpinTheWheel(*this);
            WaitFor("NoAd");
            if (claimed) Tap("NoAd");
            Quit();
        });
    }
    test::StartAtMenu(*this);
    // Slice 1 gives 2 hints without the ad. The first session quits on the open offer and the
    // second after the claim; paying twice in either would exceed 4.
    EXPECT_EQ(Balance("Hint"), 2 + 2);
}

TEST_F(RoulettePopUpTest, FromTheSpinToTheClaimNothingClosesItOrSpinsAgain) {
    test::StartAtMenu(*this);
    std::vector<std::string> offers;
    const Tracked listener;
    GEvent_RewardedOptionGaveToPlayer::RegisterListener(
        &listener, [&](const GEvent_RewardedOptionGaveToPlayer& offer) { offers.push_back(offer.origin); });
    test::RigWheel(1);
    test::SpinTheWheel(*this);
    EXPECT_EQ(TextOf("Spin"), "Stop");
    // The fifteen seconds span the turning wheel and the waiting offer: NoAd is tapped right after
    // them without another wait.
    for (int second = 0; second < 15; ++second) {
        Tap("RoulettePopUp/Wheel");
        Back();
        PopUp_Template::CloseAllAdvancedPopUps();
        Wait(1);
        EXPECT_FALSE(Sees("RoulettePopUp/Close"));
        EXPECT_FALSE(Sees("Spin"));
    }
    Tap("NoAd");
    LeaveTheChest();
    EXPECT_EQ(Balance("Hint"), 2);
    EXPECT_THAT(offers, testing::ElementsAre("Roulette"));
}

TEST_F(RoulettePopUpTest, ClosesOnceBeforeASpinAndGivesTheBackKeyBack) {
    test::StartAtMenu(*this);
    int closes = 0;
    const Tracked listener;
    GEvent_PopUpRoulette_Closed::RegisterListener(&listener, [&] { ++closes; });
    TapWhenReady(*this, "Roulette");
    WaitFor("Spin");
    EXPECT_EQ(TextOf("Spin"), "Spin");
    EXPECT_TRUE(GameFlow::i()->NoAndroidBack);
    Tap("RoulettePopUp/Close");
    // A second close, straight after the button's, must not raise the event again.
    PopUp().ClosePopUp();
    Wait(0.4f);
    EXPECT_EQ(closes, 1);
    EXPECT_FALSE(GameFlow::i()->NoAndroidBack);
    EXPECT_TRUE(CanTap("Roulette"));
}

TEST_F(RoulettePopUpTest, ALootWithoutARewardOnlyClosesIt) {
    test::StartAtMenu(*this);
    // The name "x" leads to no reward. The table has to be changed before the spin reads it.
    RouletteLootManager::LootTables().at(1).Loots[0] = FromJson<Roulette_Loot>(R"({"reward_string": "x"})");
    test::RigWheel(0);
    test::SpinTheWheel(*this);
    WaitUntil([] { return !PopUp_Template::IsAdvancedPopUpActive(); });
}

}  // namespace
}  // namespace game
