/*
 * Plays through the game's offers: the unlock pop-up, the locked help buttons at the table, and
 * the pop-up that points to free coins. The first three tests install a puppet ad service, so they
 * choose the moment at which an ad loads, pays and closes. The unlock pop-up's answers are
 * gathered from its close event and compared in order.
 */
#include "PuppetAds.h"
#include "game/Ads/Modules/RewardPanelEvents.h"
#include "game/Ads/Modules/UnlockAdPanelPopUp.h"
#include "game/online/RemoteConfig/RemoteConfigManager.h"
#include "game/progression/GameFlow/GameFlow.h"
#include "game/toolkit/PopUps/PopUp_Template.h"
#include "support/GameTest.h"
#include "support/Journeys.h"
#include "support/Prizes.h"
#include "support/TableJourneys.h"

namespace game {
namespace {

using testing::ElementsAre;

class OffersTest : public test::GameTest {
protected:
    void WaitUntilClosed() {
        WaitUntil([] { return !PopUp_Template::IsAdvancedPopUpActive(); }, 1);
    }

    Tracked Listener;
};

TEST_F(OffersTest, TheUnlockPopUpReportsEachCloseOnceAndOnlyAWatchedAdAsWatched) {
    test::StartAtMenu(*this);
    const auto ads = test::PuppetAds::Install();
    Profile::instance()->DrawMode = DrawModeEnum::Three;
    std::vector<bool> answers;
    std::vector<std::pair<std::string, DrawModeEnum>> finished;
    UnlockAdPanelPopUp::OnCloseClicked.Add(&Listener, [&](bool watched) { answers.push_back(watched); });
    GEvent_RewardedFinished::RegisterListener(&Listener, [&](const GEvent_RewardedFinished& event) {
        finished.emplace_back(event.Origin, event.Mode);
    });

    const Action ways[] = {
        [&] { ads->Watch(*this); },
        [&] { Tap("NoAd"); },
        [&] { Tap("UnlockAdPanelPopUp/Close"); },
        [&] {
            // Back is pressed twice, with the ad turning ready in between. Together this must add
            // a single false and show no ad, so Shows stays at the 1 from the first way.
            Tap("WatchAd");
            Back();
            ads->Ready = true;
            Back();
        },
    };
    for (const Action& leave : ways) {
        PopUp_Template::ShowAdvancedPopUp(UnlockAdPanelPopUp::kAlias);
        Wait(0.4f);
        leave();
        WaitUntilClosed();
    }
    EXPECT_THAT(answers, ElementsAre(true, false, false, false));
    EXPECT_THAT(finished, ElementsAre(testing::Pair("AdPanel", DrawModeEnum::Three)));
    EXPECT_EQ(ads->Shows, 1);
}

TEST_F(OffersTest, TheBackKeyDoesNotForfeitAnAdThatIsOnItsWay) {
    test::StartAtMenu(*this);
    const auto ads = test::PuppetAds::Install();
    std::vector<bool> answers;
    UnlockAdPanelPopUp::OnCloseClicked.Add(&Listener, [&](bool watched) { answers.push_back(watched); });
    for (const bool rewarded : {true, false}) {
        PopUp_Template::ShowAdvancedPopUp(UnlockAdPanelPopUp::kAlias);
        Wait(0.4f);
        ads->Ready = true;
        ads->Report.Loaded();
        Step();
        Tap("WatchAd");
        // Show clears Ready, so a false flag here proves that the ad is up. The Back that follows
        // must have no effect while the ad is showing, or the first round would not answer true.
        ASSERT_FALSE(ads->Ready) << "the ad was not asked for";
        Back();
        Wait(1);
        if (rewarded) ads->Report.EarnedReward({});
        ads->Report.Closed();
        Step();
        Back();
        WaitUntilClosed();
    }
    EXPECT_THAT(answers, ElementsAre(true, false));
}

TEST_F(OffersTest, AWatchedAdUnlocksHintAndUndoEvenIfTheScreenTurnsMeanwhile) {
    test::StartAtMenu(*this);
    const auto ads = test::PuppetAds::Install();
    test::LockHelpBehindAds();
    test::TapWhenReady(*this, "Play");
    test::ArriveAtTable(*this);
    const LevelSession& session = *GameFlow::i()->CurrentSession;

    Wait(1);
    Tap("HelpButtons/Undo");
    Wait(0.4f);
    Tap("NoAd");
    WaitUntilClosed();
    Tap("HelpButtons/Hint");
    // The window changes shape while the offer is open, and the ad watched afterwards must still
    // reach the help buttons.
    Resize(960, 540);
    Wait(1);
    ads->Watch(*this);
    WaitUntilClosed();
    EXPECT_FALSE(Sees("HelpButtons/Locked"));
    // The tap that led to the unlocking does not itself take a hint; the next one does.
    EXPECT_EQ(session.HintsTaken, 0);

    Tap("HelpButtons/Hint");
    Tap("HelpButtons/Undo");
    EXPECT_EQ(session.HintsTaken, 1);
    EXPECT_FALSE(PopUp_Template::IsAdvancedPopUpActive());
}

TEST_F(OffersTest, ThePointerToFreeCoinsOutlastsTheBackKeyThatClosedTheShop) {
    test::StartAtMenu(*this);
    for (const bool byKey : {true, false}) {
        test::TapWhenReady(*this, "Shop");
        WaitFor("MarketPopUp/Close");
        Wait(1);
        // This press closes the shop. A second later the pointer must still be there to be tapped,
        // so one press may not close both.
        Back();
        Wait(1);
        ASSERT_TRUE(CanTap("CurrencyAdsPopUp/OkButton"));
        byKey ? Back() : Tap("CurrencyAdsPopUp/OkButton");
        WaitUntilClosed();
    }
}

}  // namespace
}  // namespace game
