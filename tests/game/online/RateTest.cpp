/*
 * Plays up to the table with a rating due and checks when the prompt appears, what an answer
 * leaves in the profile and which event it sends. A refusal records only the level, while an
 * agreement sets a flag that ends the prompts. The last test calls the manager directly, a second
 * route that asks in two steps.
 */
#include "engine/resources/Resources.h"
#include "game/online/Rate/RateManager.h"
#include "game/toolkit/PopUps/PopUp_Template.h"
#include "support/GameTest.h"
#include "support/Rating.h"

namespace test {
namespace {

using namespace game;
using namespace testing;

constexpr const char* kRate = "Rate it";
constexpr const char* kNotNow = "Not now";

class RateTest : public GameTest {
protected:
    void SetUp() override {
        StartAtMenu(*this);
        MakeRatingDue();
    }

    /// Opens the next level, and answers whether the prompt comes before the choice of the game or the deal.
    bool AsksAtTheTable() {
        GameFlow::i()->GoToGame(-1);
        // The loading screen is awaited first, so that arrival is not judged by a scene that is
        // about to be left.
        WaitUntil([] { return LoadingScreenManager_Template::InLoadingScreen; });
        ArriveAt(*this, "Game");
        // Whichever button comes first shows that the level has opened. The half second after it
        // gives a late prompt time to appear before the answer is false.
        WaitUntil([&] { return CanTap(kRate) || CanTap("StartGame") || CanTap("Hint"); });
        Wait(0.5f);
        return Sees(kRate);
    }

    std::vector<std::string> Answers() {
        std::vector<std::string> events = Desktop().Analytics.Events.Summary();
        // Works on a copy of the summary, so the recorded events stay complete.
        std::erase_if(events, [](const std::string& event) { return !event.starts_with("Rate_"); });
        return events;
    }
};

TEST_F(RateTest, ARefusalHoldsOnlyForItsLevel) {
    ASSERT_TRUE(AsksAtTheTable());
    Tap(kNotNow);
    Wait(1);
    EXPECT_THAT(Profile::instance()->LevelsRateWasShown, ElementsAre(1));
    // The flag stays down, which lets a later level ask again.
    EXPECT_FALSE(Profile::instance()->RatePopUpSeen);
    EXPECT_THAT(Answers(), ElementsAre("Rate_No"));
}

TEST_F(RateTest, AnAgreementOpensTheStoreAndEndsThePrompts) {
    ASSERT_TRUE(AsksAtTheTable());
    Tap(kRate);
    Wait(1);
    EXPECT_THAT(Desktop().Device.OpenedUrls, Contains("market://details?id=com.example.klondike"));
    EXPECT_TRUE(Profile::instance()->RatePopUpSeen);
    EXPECT_THAT(Answers(), ElementsAre("Rate_Yes"));
}

TEST_F(RateTest, ARefusalIsAskedAgainAtTheNextListedLevelAndAnAgreementNever) {
    // Level 1 is refused and level 2 agreed to. Finishing the session in between moves the game
    // on, so each pass asks at a new level.
    for (const char* answer : {kNotNow, kRate}) {
        ASSERT_TRUE(AsksAtTheTable()) << answer;
        Tap(answer);
        ArriveAtTable(*this);
        CurrentSession().FinishedSession = true;
        GameFlow::i()->FinishSession(false);
    }
    EXPECT_FALSE(AsksAtTheTable());
    EXPECT_THAT(Profile::instance()->LevelsRateWasShown, ElementsAre(1, 2));
}

TEST_F(RateTest, OfflineItWaitsAndATapOutsideCancels) {
    Desktop().Device.Online = false;
    EXPECT_FALSE(AsksAtTheTable());
    Desktop().Device.Online = true;
    // The same level asks once the connection is back, so the offline attempt did not use up its
    // prompt.
    ASSERT_TRUE(AsksAtTheTable());
    // A point outside the pop-up, which counts as a cancel and not as a refusal: the event
    // differs, and the flag stays down as well.
    Tap(Vec2(10, 800));
    ArriveAtTable(*this);
    EXPECT_THAT(Answers(), ElementsAre("Rate_Cancel"));
    EXPECT_FALSE(Profile::instance()->RatePopUpSeen);
}

TEST_F(RateTest, WithoutItsRecordTheLevelStartsUnasked) {
    RateManager::i()->Destroy();
    // A frame passes so that the old manager can go before its replacement is added bare.
    Step();
    Scenes::PersistentRoot().AddChild("Rate").Add<RateManager>();
    EXPECT_FALSE(AsksAtTheTable());
    EXPECT_THAT(Profile::instance()->LevelsRateWasShown, IsEmpty());
}

TEST_F(RateTest, WithoutPopUpsTheLevelStartsUnasked) {
    PopUp_Template::Settings.reset();
    EXPECT_FALSE(AsksAtTheTable());
    // The level is not recorded when no prompt could be shown.
    EXPECT_THAT(Profile::instance()->LevelsRateWasShown, IsEmpty());
}

TEST_F(RateTest, TheManagersOwnPromptAsksInTwoSteps) {
    // Being offline does not hold back this route, unlike the prompt at the table.
    Desktop().Device.Online = false;
    ResumeAt(*this, kNearlyWon, 6);
    CurrentSession().NewSession = false;
    ASSERT_TRUE(RateManager::i()->CheckRatePopup(true));
    Answer(*this, "Yes");
    Answer(*this, kRate);
    Wait(0.5f);
    EXPECT_TRUE(Profile::instance()->RatePopUpSeen);
    EXPECT_THAT(Desktop().Device.OpenedUrls, Not(IsEmpty()));
    EXPECT_FALSE(RateManager::i()->CheckRatePopup(false));
    // This route sends no "Rate_" event, though it sets the flag and opens an address.
    EXPECT_THAT(Answers(), IsEmpty());
}

}  // namespace
}  // namespace test
