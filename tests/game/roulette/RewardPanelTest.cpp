/*
 * Tests the reward panel on its own, outside the pop-ups. Panel errors, watched events and the
 * answers to plain offers go into one list, which shows both what happened and in which order. The
 * tests play the ad service's side through the puppet, and let frames or seconds pass in between
 * because some answers and failures arrive later than the call that caused them.
 */
#include <gmock/gmock.h>

#include "PuppetAds.h"
#include "game/Ads/Modules/RewardPanel.h"
#include "game/Ads/Modules/RewardPanelEvents.h"
#include "game/toolkit/ui/TButton.h"
#include "screens/roulette/Offer.h"
#include "support/PluginTest.h"

namespace game {
namespace {

using test::RunFor;
using test::RunFrames;
using testing::ElementsAre;

class RewardPanelTest : public test::PluginTest {
protected:
    RewardPanelTest() {
        AddFlow();
        Object& host = Scenes::PersistentRoot().AddChild("Host");
        Panel = screens::AddOffer(host, screens::OfferAmounts::Shown).Panel;
        Panel->OnVideoError.Add(&host, [this] { Heard.push_back("error"); });
        GEvent_PlayerWatchedRewarded::RegisterListener(&host,
                                                       [this](const GEvent_PlayerWatchedRewarded& event) {
                                                           Heard.push_back("watched " + event.origin);
                                                       });
    }

    void Offer() {
        Panel->Initialize(10, 30,
                          [this](int amount, bool ad) {
                              Heard.push_back(std::to_string(amount) + (ad ? " for the ad" : ""));
                          },
                          "Test", {});
        RunFrames();
    }

    void FinishLoading() {
        Ads->Ready = true;
        Ads->Report.Loaded();
        RunFrames(2);
    }

    bool ButtonsWork() {
        return Panel->RewardedButton->Interactable() && Panel->NormalButton->Interactable();
    }

    // Initialised before the constructor's body runs, so the ads manager and its unit exist by the
    // time the panel is built.
    std::shared_ptr<test::PuppetAds> Ads = test::PuppetAds::Install();
    Ref<RewardPanel> Panel;
    std::vector<std::string> Heard;
};

TEST_F(RewardPanelTest, AWatchedAdIsAnsweredOnceAFrameAfterItsReward) {
    Offer();
    // Offering twice must not leave two answers behind: the lists below hold each entry once.
    Offer();
    FinishLoading();
    Panel->RewardButtonClicked();
    EXPECT_EQ(Ads->Shows, 1);
    EXPECT_FALSE(ButtonsWork());

    Ads->Report.EarnedReward({});
    Ads->Report.Closed();
    RunFrames();
    // The reward is in, but its answer comes a frame later. Asking for the normal amount in that
    // gap, or after it, must add nothing.
    Panel->NormalClicked();
    EXPECT_THAT(Heard, ElementsAre("watched Test"));
    RunFrames();
    Panel->NormalClicked();
    EXPECT_THAT(Heard, ElementsAre("watched Test", "30 for the ad"));
}

TEST_F(RewardPanelTest, WaitsInGreyForAnAdThatIsStillLoading) {
    const Image& face = *Panel->RewardedButton->Owner().Get<Image>();
    const Color gold = face.Tint;
    Offer();
    Panel->RewardButtonClicked();
    Panel->RewardButtonClicked();
    // Stays within the panel's patience: 3.5 seconds pass without an error, while the next test
    // has one by 4.1.
    RunFor(3.5f);
    EXPECT_EQ(face.Tint, Panel->GreyColor);
    EXPECT_TRUE(Panel->UILoadingGO->ActiveSelf());
    EXPECT_FALSE(ButtonsWork());

    FinishLoading();
    RunFor(5);
    EXPECT_EQ(Ads->Shows, 1);
    EXPECT_EQ(face.Tint, gold);
    EXPECT_FALSE(ButtonsWork());
    EXPECT_THAT(Heard, ElementsAre());
}

TEST_F(RewardPanelTest, EveryFailureLeavesTheNormalAmountToTake) {
    const auto expectUsable = [&](const std::vector<std::string>& heard) {
        EXPECT_TRUE(ButtonsWork());
        Panel->NormalClicked();
        // Empties the list while comparing it, so each step starts from nothing. The Offer that
        // follows sets up the next step.
        EXPECT_EQ(std::exchange(Heard, {}), heard);
        Offer();
    };
    Offer();
    Panel->RewardButtonClicked();
    Panel->RewardButtonClicked();
    RunFor(4.1f);
    expectUsable({"error", "10"});

    FinishLoading();
    Desktop.Device.Online = false;
    Panel->RewardButtonClicked();
    EXPECT_EQ(Ads->Shows, 0);
    expectUsable({"error", "10"});

    Desktop.Device.Online = true;
    // Needs no new loading: the offline attempt showed nothing, so the ad is still ready.
    Panel->RewardButtonClicked();
    Ads->Report.FailedToShow({});
    RunFrames();
    expectUsable({"error", "10"});

    FinishLoading();
    Panel->RewardButtonClicked();
    Ads->Report.Closed();
    RunFrames();
    // Changed before expectUsable, whose closing Offer then starts with the new alias. The ad that
    // closed without a reward counts as no error, hence the lone 10.
    Panel->RewardAlias = "no such unit";
    expectUsable({"10"});

    Panel->RewardButtonClicked();
    expectUsable({"error", "10"});
}

TEST_F(RewardPanelTest, AnAdThatComesAfterTheAnswerIsNotShown) {
    Offer();
    Panel->RewardButtonClicked();
    Panel->NormalClicked();
    FinishLoading();
    RunFor(5);
    EXPECT_EQ(Ads->Shows, 0);
    EXPECT_THAT(Heard, ElementsAre("10"));
}

TEST_F(RewardPanelTest, ARecordThatAnAdWouldNotRaiseIsOfferedForTheAdAlone) {
    // Both amounts are 300, so an ad would gain nothing and the normal button is hidden.
    const RewardData coins = RewardData::GetCoinsRewards(300, 300);
    testing::MockFunction<void(const RewardData&, bool)> answer;
    Panel->Initialize(coins, answer.AsStdFunction(), "Test", {});
    EXPECT_EQ(Panel->RewardAmountText->Content, "300");
    EXPECT_FALSE(Panel->Normal_Claim_GO->ActiveSelf());

    FinishLoading();
    Panel->Active = false;
    EXPECT_CALL(answer, Call).Times(0);
    Panel->NormalClicked();
    Panel->RewardButtonClicked();
    EXPECT_EQ(Ads->Shows, 0);

    Panel->Active = true;
    // Google Mock tries the newest expectation first, so this one lets a single matching call
    // through, while the Times(0) above still rejects calls with other arguments.
    EXPECT_CALL(answer, Call(coins, false));
    Panel->NormalClicked();
}

}  // namespace
}  // namespace game
