/*
 * Drives the chest pop-up in the running game, from being shown to its close. The fixture records
 * the close events and reads the amounts on screen, so that tests can compare what was paid, what
 * was shown and what the close reported. A normal chest pays when it is shown, unless told not to,
 * and a rewarded one after its offer is answered, which is why balances are read at different
 * moments.
 */
#include "PuppetAds.h"
#include "engine/App.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Surroundings.h"
#include "engine/ui/Text.h"
#include "game/economy/roulette/ChestPopUp.h"
#include "game/economy/roulette/PopUpReward_Slate.h"
#include "game/economy/roulette/RouletteEvents.h"
#include "game/progression/GameFlow/GameFlow.h"
#include "game/toolkit/PopUps/PopUp_Template.h"
#include "game/toolkit/ui/FadeCanvas.h"
#include "support/GameTest.h"
#include "support/Journeys.h"
#include "support/Prizes.h"
#include "support/Reports.h"

namespace game {
namespace {

using test::Balance;
using testing::ElementsAre;
using testing::HasSubstr;

class ChestTest : public test::GameTest, Tracked {
protected:
    ChestTest() {
        test::StartAtMenu(*this);
        GEvent_ChestPopUp_Closed::RegisterListener(
            static_cast<Tracked*>(this),
            [this](const GEvent_ChestPopUp_Closed& event) { Closes.push_back(event); });
    }

    // Searches inactive children too, because a closed chest stays in the pool. IsOpen depends on
    // this to find the chest and ask whether it is active.
    static ChestPopUp& Chest() { return *PopUp_Template::PoolGameObject->GetInChildren<ChestPopUp>(true); }
    static bool IsOpen() { return Chest().Owner().ActiveSelf(); }
    void Show(std::string_view rewards) {
        ChestPopUp::SetChest_Normal(RewardData::Deserialize_Rewards(rewards), Daily);
    }

    /// The amounts on the screen, from left to right.
    std::vector<std::string> Amounts() {
        std::vector<std::string> amounts;
        const app::Sight sight = Look();
        for (const auto* thing : sight.Find("Slate/Amount")) amounts.push_back(thing->Text);
        return amounts;
    }

    void Leave() {
        test::TapWhenReady(*this, "ChestPopUp/Continue");
        WaitUntil([] { return !IsOpen(); }, 1.5f);
    }

    ChestOptions Daily{ChestPopUp::REWARD_TITLE_DAILY_GIFT, ChestPopUp::REWARD_IMAGE_KEY_NORMAL};
    std::vector<GEvent_ChestPopUp_Closed> Closes;
};

TEST_F(ChestTest, PaysOnceWaitsForAPressAndLeavesByItself) {
    const int coins = Balance("Money");
    Daily.HandleAndroidBack = true;
    Show("40;2");
    // The 40 coins are paid while the chest is still shut. The same sum is checked after the
    // close, so opening the chest must not pay again.
    EXPECT_EQ(Balance("Money"), coins + 40);
    Wait(10);
    EXPECT_THAT(Amounts(), ElementsAre());
    EXPECT_TRUE(GameFlow::i()->NoAndroidBack);

    Tap("OpenChest");
    Wait(1.5f);
    EXPECT_THAT(Amounts(), ElementsAre("+40", "+2"));
    Wait(Chest().WaitAfterOpened);
    EXPECT_FALSE(IsOpen());
    EXPECT_FALSE(GameFlow::i()->NoAndroidBack);
    EXPECT_EQ(Balance("Money"), coins + 40);
    EXPECT_EQ(Balance("Hint"), 2);
    ASSERT_EQ(Closes.size(), 1u);
    EXPECT_EQ(Closes[0].RewardedData, std::nullopt);
}

TEST_F(ChestTest, ItsTitleComesInOnlyOnceTheWheelsTitleHasGone) {
    test::RigWheel(0);
    test::SpinTheWheel(*this);
    test::TapWhenReady(*this, "NoAd");
    // How much of a title shows, through its own colour and every group above it.
    const auto seen = [this](const std::string& title) {
        // Sees is asked first, so Find is reached just for a title that is there. The alphas are
        // multiplied because a group can hide a text whose own colour is opaque.
        if (!Sees(title)) return false;
        Object& object = Find(title);
        return object.Get<Text>()->Tint.a * Surroundings::Of(object).alpha > 0.02f;
    };
    int together = 0, chestAlone = 0;
    for (int frame = 0; frame < 60; ++frame) {
        const bool wheel = seen("RoulettePopUp/Title"), chest = seen("ChestPopUp/Title");
        together += wheel && chest;
        chestAlone += chest && !wheel;
        Step(1);
    }
    EXPECT_EQ(together, 0);
    EXPECT_GT(chestAlone, 30);
}

TEST_F(ChestTest, ShowsUpToFiveRewardsWithTheCoinsFirst) {
    struct Case {
        std::vector<std::string> Rewards;
        std::string Layout;
        std::vector<std::string> Amounts;
    };
    // The first coins entry moves to the front and the rest keep their order: 1h, 2c, 3r, 4c shows
    // +2, +1, +3, +4. With seven entries the move comes before the cut to five, so 7c leads
    // although it was last, and 5h and 6h fall away.
    const Case cases[] = {
        {{"0d"}, "One", {}},
        {{"1h", "2c"}, "CoinsAndOne", {"+2", "+1"}},
        {{"1h", "2b"}, "Two", {"+1", "+2"}},
        {{"1h", "2y", "3c"}, "Three", {"+3", "+1", "+2"}},
        {{"1h", "2c", "3r", "4c"}, "Four", {"+2", "+1", "+3", "+4"}},
        {{"1h", "2y", "3r", "4b", "5h", "6h", "7c"}, "Five", {"+7", "+1", "+2", "+3", "+4"}},
    };
    const test::Reports reports;
    const int coins = Balance("Money");
    Daily.Instant = true;
    Daily.GiveCurrencyToPlayer = false;
    for (const Case& each : cases) {
        std::vector<RewardData> rewards;
        for (const std::string& text : each.Rewards)
            rewards.push_back(RewardData::Deserialize_Rewards(text)[0]);
        ChestPopUp::SetChest_Normal(rewards, Daily);
        Wait(1.5f);
        EXPECT_TRUE(Sees(each.Layout + "/Slate")) << each.Layout;
        EXPECT_EQ(Amounts(), each.Amounts);
        Leave();
    }
    EXPECT_EQ(Balance("Money"), coins);
    EXPECT_THAT(reports.Errors, ElementsAre(HasSubstr("only show the first 5 rewards")));
}

TEST_F(ChestTest, WithNothingToShowItClosesAtOnceAndSaysSo) {
    const test::Reports reports;
    PopUp_Template::ShowAdvancedPopUp(ChestPopUp::CHEST_ADV_POPUP);
    Show("0;0");
    PopUp_Template::ShowAdvancedPopUp(ChestPopUp::CHEST_ADV_POPUP);
    // Three rewards need three slates in this layout, so with one taken away the next Show reports
    // Q3_Slates and closes.
    Chest().Q3_Slates.pop_back();
    Show("1;2;3");
    Daily.Image_Key = "No such chest";
    Show("1");
    EXPECT_FALSE(IsOpen());
    // Five attempts make five closes but four errors, so the two lists do not pair up one to one.
    // The test lets no time pass between the calls, so the closes cannot depend on a later frame.
    EXPECT_EQ(Closes.size(), 5u);
    EXPECT_THAT(reports.Errors, ElementsAre(HasSubstr("Localization Key"), HasSubstr("Amount of Data is 0"),
                                            HasSubstr("We have No data"), HasSubstr("Q3_Slates")));
}

TEST_F(ChestTest, AMissingTitleOrIconDoesNotStopIt) {
    RewardData unknown = RewardData::GetHintRewards(1, 1);
    unknown.Sprite_Key = "No such icon";
    // The reward with the unknown icon shows no amount, which leaves +2 alone, and the unknown
    // title key falls back to REWARD.
    ChestPopUp::SetChest_Normal({unknown, RewardData::GetBeesRewards(2, 2)},
                                {.Title_Key = "<NO_SUCH_KEY>", .Image_Key = "Bees_Chest", .Instant = true});
    Wait(1.5f);
    EXPECT_EQ(TextOf("ChestPopUp/Title"), "REWARD");
    EXPECT_THAT(Amounts(), ElementsAre("+2"));
    Leave();
}

TEST_F(ChestTest, AFullScreenChestFadesTheSceneOutAndBackIn) {
    ASSERT_NE(FadeCanvas::i(), nullptr);
    Daily.FullScreen = Daily.Instant = true;
    Show("10");
    // The scene fades out before the chest comes in: at 0.3 seconds the chest is still hidden, and
    // at 0.9 it has taken the menu's place.
    Wait(0.3f);
    EXPECT_FALSE(Sees("Chest"));
    Wait(0.6f);
    EXPECT_TRUE(Sees("Chest"));
    EXPECT_FALSE(Sees("Roulette"));
    Leave();
    EXPECT_TRUE(CanTap("Roulette"));
    EXPECT_EQ(Closes.size(), 1u);
}

TEST_F(ChestTest, AShineThatACloseCutShortPlaysAgain) {
    const ShineEffect& shine = *ShineEffect::Of(*Chest().ChestShineAnim.ShineImage);
    // The second round is the real check. The first leaves the shine beyond 0.4, and a new showing
    // has to put it back below 0.
    for (int showing = 0; showing < 2; ++showing) {
        Show("10");
        EXPECT_LT(shine.Location, 0);
        WaitUntil([&] { return shine.Location > 0.4f; }, 1);
        Chest().ClosePopUp();
    }
}

TEST_F(ChestTest, AClosedChestLetsAWindowAtRestWaitBetweenStepsButItsOpeningTakesEveryFrame) {
    Show("10");
    Wait(1);
    // Through a whole turn of the closed chest, with its shines and its rattle.
    float mostWait = 0, leastWait = 1;
    for (int frame = 0; frame < 150; ++frame) {
        Step(1);
        mostWait = std::max(mostWait, App::SecondsToNextFrame());
        leastWait = std::min(leastWait, App::SecondsToNextFrame());
    }
    EXPECT_GT(leastWait, 0);
    // A resting step falls on the next shared beat that lies at least half a step ahead.
    EXPECT_LE(mostWait, 1.5f / 24);

    Tap("OpenChest");
    Step(1);
    EXPECT_EQ(App::SecondsToNextFrame(), 0);
}

TEST_F(ChestTest, ARewardedChestOpensOnlyThroughItsOfferAndPaysTheAnswer) {
    const auto ads = test::PuppetAds::Install();
    for (const bool watched : {false, true}) {
        const RewardData reward = RewardData::GetRocketRewards(2, 5);
        // Read afresh in each round, because the first adds 2 rockets, the plain amount, and the
        // second adds 5, the amount for the ad.
        const int before = Balance("Rocket"), paid = watched ? 5 : 2;
        ChestPopUp::SetChest_Rewarded(reward, Daily, "Gift");
        test::TapWhenReady(*this, "Chest");
        Wait(2);
        EXPECT_THAT(Amounts(), ElementsAre());
        EXPECT_EQ(Balance("Rocket"), before);

        watched ? ads->Watch(*this) : Tap("NoAd");
        Wait(1.5f);
        EXPECT_THAT(Amounts(), ElementsAre("+" + std::to_string(paid)));
        WaitUntil([] { return !IsOpen(); });
        EXPECT_EQ(Balance("Rocket"), before + paid);
        EXPECT_EQ(Closes.back().RewardWatched, watched);
        EXPECT_EQ(Closes.back().RewardedData, reward);
    }
}

}  // namespace
}  // namespace game
