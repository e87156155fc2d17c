/*
 * Uses the shop as a player does, from the menu and from the settings panel, and checks prices,
 * owned marks, sales and the fades between menu and shop. The tests tap objects by their path, let
 * time pass and compare what is shown with the player's profile. Time matters throughout: presses
 * are refused during a fade, a sale runs on the wall clock, and the balance counts towards its new
 * value over several frames.
 */
#include "ShopTest.h"
#include "engine/ui/Text.h"
#include "game/economy/CurrencySystem/CurrencyManager.h"
#include "game/economy/CurrencySystem/CurrencyUI.h"
#include "game/online/RemoteConfig/RemoteConfigSettings.h"
#include "game/toolkit/PopUps/PopUp_Template.h"
#include "game/toolkit/ui/FadeCanvas.h"
#include "support/SettingsJourneys.h"

namespace game {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::HasSubstr;

bool ShopIsOpen() {
    return PopUp_Template::IsAdvancedPopUpActive("MarketPopUp");
}

float MenuOpacity() {
    // 1 means that the menu is fully shown and 0 that it has given way to the shop.
    return FadeCanvas::i()->myCG->Alpha;
}

TEST_F(ShopTest, CoinsAreBoughtAndTheMenuIsWholeAgainWithTheNewBalance) {
    StartInShop();
    EXPECT_EQ(MenuOpacity(), 0);
    EXPECT_FALSE(CanTap("Play"));
    EXPECT_EQ(TextOf("buy1100coins/Price"), "4.99€");
    EXPECT_FALSE(Sees("buy1100coins/NoAds"));
    Buy("buy1100coins");
    Buy("buy1100coins");
    // The label needs time to count up to 100 + 2 * 1100 = 2300.
    Wait(1);
    EXPECT_EQ(TextOf("Market/Balance"), "2300");
    EXPECT_FALSE(Player().NoAds);

    Tap("Market/Close");
    Wait(test::kShopFades);
    EXPECT_FALSE(PopUp_Template::IsAnyPopUpActive());
    EXPECT_EQ(MenuOpacity(), 1);
    EXPECT_TRUE(CanTap("Play"));
    EXPECT_EQ(TextOf("Balance"), "2300");

    // A second visit shows that closing has left the shop usable and not stuck in its fade.
    test::OpenShop(*this);
    EXPECT_TRUE(CanTap("buy120coins"));
}

TEST_F(ShopTest, WhatIsSoldOnceIsNotSoldAgainAsItsTwin) {
    StartInShop();
    EXPECT_TRUE(Sees("bundle/NoAds"));
    Buy("noads");
    EXPECT_TRUE(Player().NoAds);
    // Once NoAds is owned the bundle no longer advertises it, but it stays on sale for its coins.
    EXPECT_FALSE(Sees("bundle/NoAds"));
    Buy("bundle");

    Player().Sale()->SetSale(IAP_SaleType::Sale50percent, 1h);
    Buy("buy120coins");
    for (const std::string twin : {"noads_sale", "bundle_sale"}) {
        EXPECT_TRUE(Sees(twin + "/Owned"));
        Tap(twin);
        Wait(0.5f);
        // The twin looks owned and a tap on it must not reach the store, or the same thing could
        // be paid for twice.
        EXPECT_FALSE(Sees("StoreSheet"));
    }
}

TEST_F(ShopTest, AnOwnedBundleKeepsWhatItGivesAndOnlyItsPriceSaysOwned) {
    StartInShop();
    Buy("noads");
    EXPECT_TRUE(Sees("noads/Owned"));
    EXPECT_FALSE(Sees("noads/Price"));
    EXPECT_EQ(TextOf("noads/CoinsReward/Amount"), "50");
    EXPECT_FALSE(Sees("bundle/Owned"));
    // Owning NoAds doesn't make the bundle owned, although the bundle contains it.
    EXPECT_EQ(TextOf("bundle/CoinsReward/Amount"), "2500");
}

TEST_F(ShopTest, AnOwnedPackKeepsItsPictureAndAmountAndOnlyItsPriceSaysOwned) {
    // The smallest pack of coins and its sale twin are sold once, like the bundles.
    std::string& catalogue = Resources::Load<RemoteConfig::RemoteConfigSettings>("RemoteConfigSettings")
                                 ->DefaultsDictionary.Find("MARKET_DATA")
                                 ->StringValue;
    for (const std::string id : {"buy120coins", "buy120coins_sale"}) {
        // The closing quote after the id keeps "buy120coins" from matching its twin
        // "buy120coins_sale".
        const std::string consumable = fmt::format(R"("id":"{}","type":0)", id);
        const std::size_t at = catalogue.find(consumable);
        // A change in the spelling or order of the catalogue's fields stops the test here, instead
        // of letting it run on with an unchanged pack.
        ASSERT_NE(at, std::string::npos) << id;
        catalogue.replace(at, consumable.size(), fmt::format(R"("id":"{}","type":1)", id));
    }
    StartInShop();
    Buy("buy120coins");
    Tap("Market/Close");
    Wait(test::kShopFades);
    // The plain pack was bought before the sale began, so the twin is marked as owned only through
    // its original.
    Player().Sale()->SetSale(IAP_SaleType::Sale50percent, 1h);
    test::OpenShop(*this);
    const std::string slate = "buy120coins_sale";
    for (const char* kept : {"Owned", "Picture", "Amount"}) EXPECT_TRUE(Sees(slate + "/" + kept)) << kept;
    EXPECT_EQ(TextOf(slate + "/Amount"), "120");
    for (const char* price : {"Price", "OldPrice", "SaleBadge"})
        EXPECT_FALSE(Sees(slate + "/" + price)) << price;
    // A pack that isn't owned keeps its old and new price, which shows that the hiding is limited
    // to the owned one.
    for (const char* offer : {"Amount", "Price", "OldPrice"})
        EXPECT_TRUE(Sees("buy1100coins_sale/" + std::string(offer))) << offer;
}

TEST_F(ShopTest, DuringASaleTheSettingsPanelSellsNoAdsAtTheSalePrice) {
    test::UseTheSettingsPanel();
    Start();
    Player().Sale()->SetSale(IAP_SaleType::Sale50percent, 1h);
    test::OpenSettings(*this);
    Tap("NoAds");
    WaitFor("StoreBuy");
    EXPECT_EQ(TextOf("StorePrice"), "1.49 EUR");
    test::AnswerStore(*this);
    test::ClosePopUp(*this);
    Wait(1);
    EXPECT_TRUE(Player().NoAds);
    // NoAds brings 50 coins with it even when bought at the sale price: 100 + 50 = 150.
    EXPECT_EQ(TextOf("Balance"), "150");
}

TEST_F(ShopTest, BackDuringTheOpeningFadeStillLeavesTheMenuWhole) {
    Start();
    Tap("Shop");
    // Both presses of Back come while the shop is still fading in. The wait of two fades leaves
    // room for the way in and the way out.
    Wait(0.2f);
    Back();
    Back();
    Wait(2 * test::kShopFades);
    EXPECT_FALSE(ShopIsOpen());
    EXPECT_EQ(MenuOpacity(), 1);
    // The currency ads pop-up is open in place of the shop and has to be closed before Play can be
    // tapped.
    EXPECT_TRUE(PopUp_Template::IsAdvancedPopUpActive("CurrencyAdsPopUp"));
    Back();
    Wait(0.5f);
    EXPECT_TRUE(CanTap("Play"));
}

TEST_F(ShopTest, AToastStandsInWhileTheStoreIsNotReady) {
    Store().Delay = 60;
    test::StartAtMenu(*this);
    Tap("Balance");
    Wait(0.6f);
    EXPECT_THAT(TextOf("ToastText"), HasSubstr("isn't ready"));
    EXPECT_FALSE(ShopIsOpen());
    // The menu must not fade out when no shop opens, or the player would be left with an empty
    // screen.
    EXPECT_EQ(MenuOpacity(), 1);
}

TEST_F(ShopTest, OnlyWhatTheStoreSellsIsListedAndFaultyEntriesDoNoHarm) {
    // The product is taken out of the store before the start, while the entries below are changed
    // after it, because they don't exist earlier.
    std::erase_if(Resources::Load<platform::SandboxListings>("SandboxStore")->Products,
                  [](const auto& listing) { return listing.Id == "bundle"; });
    Start();
    const test::Reports reports;
    IAPIds::IAPs().At("noads")->market_type = MarketTypeEnum::NoMarket;
    UnProductedIAP& faulty = *IAPIds::IAPs().At("buy120coins");
    // Three faults in one entry: another market, a picture that doesn't exist and a reward string
    // without a reward. The pack must still be listed, now among the bee packs, with one error
    // each for reward and picture.
    faulty.market_type = MarketTypeEnum::Bees;
    faulty.sprite = "unknown";
    faulty.rewards_string = ";";
    test::OpenShop(*this);

    EXPECT_FALSE(Sees("bundle") || Sees("noads"));
    EXPECT_TRUE(CanTap("BeePacks/buy120coins"));
    EXPECT_THAT(Desktop().Social.Events.Summary(), testing::Contains(HasSubstr("=IAP")).Times(3));
    EXPECT_THAT(reports.Errors,
                ElementsAre(HasSubstr("does not conaints any reward"), HasSubstr("find unknown")));
}

TEST_F(ShopTest, AStoredSaleListsTheTwinsAndCountsDownToItsEnd) {
    test::InFreshProcess([&] {
        Start();
        EXPECT_FALSE(Sees("Balance/SaleBadge"));
        // The sale is set in a process that then quits, so the next start can only know of it from
        // what was stored.
        Player().Sale()->SetSale(IAP_SaleType::Sale50percent, 26h + 30min);
        EXPECT_TRUE(Sees("Balance/SaleBadge"));
        Quit();
    });
    const Tracked listener;
    std::vector<std::string> ends;
    GEvent_IAPS_SaleIsOver::RegisterListener(&listener,
                                             [&](const auto& end) { ends.push_back(end.Description); });
    StartInShop();
    EXPECT_TRUE(Sees("Market/Balance/SaleBadge"));
    EXPECT_FALSE(Sees("noads"));
    EXPECT_EQ(TextOf("noads_sale/Price"), "1.49€");
    EXPECT_EQ(TextOf("noads_sale/OldPrice"), "2.99€");
    EXPECT_EQ(TextOf("noads_sale/SaleBadge"), "-50%");
    // A little of the 26 hours 30 minutes has passed by now, so the countdown reads one day, 2
    // hours and 29 minutes with some seconds.
    EXPECT_THAT(TextOf("Countdown"), testing::StartsWith("1d 02:29:"));
    SkipWallClock(26h);
    Wait(1);
    // With less than a day left the part for the days is dropped.
    EXPECT_THAT(TextOf("Countdown"), testing::StartsWith("00:29:"));
    Buy("buy5200coins_sale");
    EXPECT_EQ(Coins(), 5300);
    EXPECT_FALSE(Player().NoAds);

    // The remaining half hour passes while the shop is open. The end is announced once, and the
    // list changes back to the plain products without being reopened.
    SkipWallClock(30min);
    Wait(3);
    EXPECT_THAT(ends, ElementsAre("IAPS: Sale 'Sale50percent' expired"));
    EXPECT_TRUE(Sees("noads"));
    EXPECT_FALSE(Sees("Countdown") || Sees("noads_sale") || Sees("SaleBadge") || Sees("OldPrice"));
}

TEST_F(ShopTest, TheBalanceCountsWithoutOvershootingAndAnyNumberFitsIt) {
    Start();
    Text& number = *Find("Balance/Coins").Get<Text>();
    // Each value starts from the one before, so the label counts up to a thousand million, down to
    // 0, below zero and up again.
    for (const int balance : {1'000'000'000, 0, -7, 99'999}) {
        const int before = std::stoi(number.Content);
        int finished = 0;
        CurrencyManager::i()->SetCurrency("Money", balance);
        CurrencyUI::UpdateAndAnimate_AllInstances(0.26f, [&] { ++finished; });
        for (int frame = 0; frame < 20; ++frame, Step()) {
            // No frame may show a number outside the span from the old to the new balance, in
            // whichever direction it counts.
            EXPECT_GE(std::stoi(number.Content), std::min(before, balance));
            EXPECT_LE(std::stoi(number.Content), std::max(before, balance));
        }
        // The callback has to come once within the 20 frames, also when the balance falls.
        EXPECT_EQ(finished, 1);
        EXPECT_EQ(number.Content, std::to_string(balance));
        EXPECT_FALSE(number.Overflows());
        // The number may be as wide as it likes as long as it ends inside the frame of the
        // balance.
        EXPECT_LT(AreaOf("Balance/Coins").Max().x, AreaOf("Balance").Max().x);
    }
}

TEST_F(ShopTest, ACountDoesNotUndoAnInstantUpdate) {
    Start();
    CurrencyManager::i()->RemoveCurrency_UpdateUIAnimate("Money", 60, true, 0.5f);
    Step(5);
    // This comes while the label is still counting from 100 down to 40. If that count went on it
    // would end by writing 40 over the right value, 40 + 500 = 540.
    CurrencyManager::i()->AddCurrency_UpdateUIInstant("Money", 500);
    Wait(1);
    EXPECT_EQ(TextOf("Balance"), "540");
}

TEST_F(ShopTest, TheMenuTakesNoPressesWhileItFades) {
    Start();
    Tap("Shop");
    // The press falls into the fade, when Play may still be visible but has to be out of reach.
    Wait(0.1f);
    EXPECT_FALSE(CanTap("Play"));
    Wait(test::kShopFades);
    Buy("buy120coins");
    Tap("Market/Close");
    Wait(0.8f);
    // The way back is guarded as well: 0.8 seconds after closing the menu isn't ready yet.
    EXPECT_FALSE(CanTap("Play"));
}

TEST_F(ShopTest, TheBalanceCatchesUpWithWhatWasEarnedWhileItWasAway) {
    Start();
    Object& balance = Find("Balance");
    balance.SetActive(false);
    CurrencyManager::i()->_AddCurrency("Money", 600);
    balance.SetActive(true);
    // The label was inactive when the 600 were added. On its return it begins near the old 100 and
    // counts up, instead of jumping to 700.
    EXPECT_LT(std::stoi(TextOf("Balance")), 200);
    Wait(1);
    EXPECT_EQ(TextOf("Balance"), "700");
}

}  // namespace
}  // namespace game
