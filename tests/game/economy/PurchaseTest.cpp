/*
 * Follows purchases from the request through the store's sheet to the goods, and on across
 * restarts. Many tests let one process buy and end, then start the game again to see what the
 * profile and the store bring back. The rule they guard is that a paid purchase is granted once:
 * it stays unfinished with the store until it has been saved, and a second delivery adds nothing.
 * The rest deal with refused, cancelled and deferred purchases and with a store that is late,
 * failing or switched off.
 */
#include "ShopTest.h"
#include "support/LogCapture.h"

namespace game {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using Response = IAPManager_Template::PurchaseResponse;
using Reason = platform::PurchaseFailureReason;

class PurchaseTest : public ShopTest {
protected:
    PurchaseTest() {
        GEvent_IAPS_PurchaseStatus::RegisterListener(
            &listener_, [this](const auto& status) { Statuses.push_back(status.Description); });
    }

    void Purchase(const std::string& key, const std::string& button = "StoreBuy") {
        // The request must be accepted before the sheet is answered, so each use of this helper
        // also proves that no earlier purchase still blocks the manager.
        ASSERT_EQ(Manager().Purchase(key), Response::IapPurchaseRequestSent);
        test::AnswerStore(*this, button);
    }

    static IAPSettings& Settings() { return *Resources::Load<IAPSettings>("IAPSettings"); }
    static std::string PriceOf(const std::string& key) { return IAPIds::IAPs().At(key)->Price_string(); }

    void ExpectAfterRestart(int coins, bool noAds) {
        test::InFreshProcess([&] {
            Start();
            EXPECT_EQ(Coins(), coins);
            EXPECT_EQ(Player().NoAds, noAds);
            // The right balance isn't enough: the store must also have been told that the purchase
            // is finished, or it would deliver it at each start.
            EXPECT_FALSE(Store().HasUnfinishedPurchases());
        });
    }

    std::vector<std::string> Statuses;

private:
    Tracked listener_;
};

TEST_F(PurchaseTest, OneThatWasPaidJustBeforeTheProcessDiedArrivesOnceAtTheNextStart) {
    test::InFreshProcess([&] {
        Start();
        // The store's outcome comes ten seconds after the answer, so this process ends with the
        // purchase paid and the coins still at 100.
        Store().Delay = 10;
        Purchase("buy1100coins");
        EXPECT_EQ(Coins(), 100);
    });
    ExpectAfterRestart(1200, false);
    // The second restart would show 2300 if the purchase were delivered and granted again.
    ExpectAfterRestart(1200, false);
}

TEST_F(PurchaseTest, OneThatWasSavedButNeverFinishedIsNotDoubled) {
    test::InFreshProcess([&] {
        Start();
        // The run is cut off between the save and the finish.
        Manager().OnPurchaseCompleted.AddUnowned([] { throw std::runtime_error("Cut off"); });
        const test::LogCapture log;
        Purchase("buy1100coins");
        EXPECT_EQ(Coins(), 1200);
        EXPECT_TRUE(Store().HasUnfinishedPurchases());
    });
    // The store still holds the purchase and delivers it again. Since it was saved with the coins,
    // the balance stays at 1200 instead of rising to 2300.
    ExpectAfterRestart(1200, false);
}

TEST_F(PurchaseTest, OneThatCouldNotBeSavedStaysWithTheStore) {
    test::InFreshProcess([&] {
        Start();
        Player().Saveable = false;
        Purchase("buy120coins");
    });
    // Nothing reached the disk, so the purchase has to stay unfinished. The next start delivers it
    // and can save it: 100 + 120 = 220.
    ExpectAfterRestart(220, false);
}

TEST_F(PurchaseTest, NoAdsIsOnDiskAtOnceAndComesBackToANewProfile) {
    test::InFreshProcess([&] {
        Start();
        Purchase("noads");
        // The file is read while the game is still running, so the test doesn't depend on a save
        // at exit.
        EXPECT_TRUE(Profile::LoadFrom(SaveFilePath("ProfileFile.dat"))->NoAds);
        EXPECT_THAT(Statuses,
                    ElementsAre("IAPs: Puchase \"noads\"Started", "IAPs: Puchase \"noads\"Completed"));
    });
    ExpectAfterRestart(150, true);
    test::InFreshProcess([&] {
        // Two later starts must not count the purchase again: the summary holds it once.
        EXPECT_THAT(Desktop().Social.Events.Summary(),
                    Contains(testing::StartsWith("purchase value=2.99")).Times(1));
    });
    // With both profile files gone, ownership can't come from the disk. The new profile starts at
    // 100 and gets NoAds with its 50 coins again, hence 150.
    for (const char* file : {"ProfileFile.dat", "temp_ProfileFile.dat"})
        ASSERT_TRUE(std::filesystem::remove(Folder.Path() / file));
    ExpectAfterRestart(150, true);
}

TEST_F(PurchaseTest, AFailedOneGrantsNothingAndFreesTheManager) {
    Start();
    Purchase("noads", "StoreCancel");
    EXPECT_THAT(Statuses.back(), HasSubstr("Failed: UserCancelled"));
    // The buyer agrees in both cases and the store refuses. 42 is none of the named reasons and
    // must come out as Unknown.
    for (const auto& [reason, name] :
         {std::pair(Reason::PaymentDeclined, "Failed: PaymentDeclined"), {Reason{42}, "Failed: Unknown"}}) {
        Store().Refusal = reason;
        Purchase("noads");
        EXPECT_THAT(Statuses.back(), HasSubstr(name));
    }
    EXPECT_EQ(Coins(), 100);
    EXPECT_FALSE(Player().NoAds);
}

TEST_F(PurchaseTest, BuyingWhatIsOwnedRestoresNoAdsButNoCoins) {
    Start();
    Purchase("bundle");
    // Clearing the flag plays a profile that has lost what it owned. The second attempt fails as a
    // duplicate yet sets the flag again, while the coins stay at 100 + 2500 = 2600.
    Player().NoAds = false;
    Purchase("bundle", "StoreCancel");
    EXPECT_THAT(Statuses.back(), HasSubstr("Failed: DuplicateTransaction"));
    EXPECT_TRUE(Player().NoAds);
    EXPECT_EQ(Coins(), 2600);
}

TEST_F(PurchaseTest, ADeferredOneKeepsOthersOutUntilItsOutcome) {
    Start();
    Store().Defers = true;
    // An unknown key is turned away without occupying the manager, so the purchase on the next
    // line can go ahead.
    EXPECT_EQ(Manager().Purchase("gems"), Response::IapNotFound);
    Manager().Purchase("buy120coins");
    WaitFor("StoreBuy");
    EXPECT_THAT(TextOf("StoreMessage"), HasSubstr("Nothing is charged"));
    EXPECT_TRUE(IAPManager_Template::MinimizedForIAP);
    test::AnswerStore(*this);
    // The sheet is gone but the purchase is still open. MinimizedForIAP follows the sheet, and the
    // refusal of "noads" below follows the open purchase.
    EXPECT_FALSE(IAPManager_Template::MinimizedForIAP);
    EXPECT_EQ(Manager().Purchase("noads"), Response::AnotherPuchaseInProgress);

    Store().ResolveDeferred();
    Step(2);
    EXPECT_EQ(Coins(), 220);
    EXPECT_EQ(Manager().Purchase("noads"), Response::IapPurchaseRequestSent);
}

TEST_F(PurchaseTest, ALateStoreReplacesTheDebugPricesAndMayReportPurchasesBeforeItIsReady) {
    Store().Delay = 20;
    test::StartAtMenu(*this);
    Wait(6);
    EXPECT_EQ(PriceOf("noads"), "1.99€");
    EXPECT_EQ(Manager().Purchase("noads"), Response::IapsNotInitialized);
    // The store may hand over purchases before its prices are there. The known one adds its 120
    // coins at once; the unknown one is accepted too but grants nothing.
    EXPECT_TRUE(Manager().ProcessPurchase({{{"buy120coins"}}, "early"}));
    EXPECT_TRUE(Manager().ProcessPurchase({{{"withdrawn"}}, "unknown"}));
    EXPECT_EQ(Coins(), 220);

    test::WaitForStore(*this);
    EXPECT_EQ(PriceOf("noads"), "2.99€");
    EXPECT_EQ(IAPIds::IAPs().At("noads_sale")->Sale.originalPrice_string(), "2.99€");
}

TEST_F(PurchaseTest, AFailedStartIsRetriedAsOftenAsTheSettingsSay) {
    // Retries counts all attempts, not the extra ones: 0 and 1 both give a single start, and 3
    // gives three. One second between them fits well into the five waited.
    const std::pair<int, int> retriesAndStarts[] = {{0, 1}, {1, 1}, {3, 3}};
    for (const auto& [retries, starts] : retriesAndStarts) {
        test::InFreshProcess([&] {
            const test::Reports reports;
            Settings() = {.Retries = retries, .RetryWaitTime = 1};
            Store().Fail = true;
            test::StartAtMenu(*this);
            Wait(5);
            EXPECT_THAT(reports.Warnings,
                        Contains("IAPs: OnInitializeFailed PurchasingUnavailable").Times(starts));
        });
    }
    Settings().RetryWaitTime = 1;
    Store().Fail = true;
    test::StartAtMenu(*this);
    Wait(5);
    Store().Fail = false;
    // The wait of 1.2 seconds covers one pause between attempts. Retries keeps its stored value
    // here, which must allow attempts for longer than five seconds.
    Wait(1.2f);
    EXPECT_TRUE(Manager().KeyExists("noads"));
}

TEST_F(PurchaseTest, WithoutTheOnlineServicesTheGameIsPlayedAndNothingIsSold) {
    Desktop().ServiceCheck.Fail = true;
    test::StartAtTable(*this);
    EXPECT_EQ(Manager().Purchase("noads"), Response::IapsNotInitialized);
}

TEST_F(PurchaseTest, SwitchedOffTheStoreIsNeverStarted) {
    Settings().UseIAP = false;
    test::StartAtMenu(*this);
    EXPECT_FALSE(Manager().isInitialized());
    // The answer differs from that of a store which isn't ready, so callers can tell the two
    // apart.
    EXPECT_EQ(Manager().Purchase("noads"), Response::IapsInactive);
}

}  // namespace
}  // namespace game
