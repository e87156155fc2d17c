/*
 * Tests the currency manager, the labels that show a balance and the coins that fly to them. The
 * fixture builds a purse that holds its balances in memory, starting at 100 Money with a Hint
 * priced at 30, and the scene objects that labels and flights need. A balance changes at once,
 * while labels, coins and callbacks follow as frames run, so the tests let time pass between their
 * checks. The last two tests need no scene and check how many coins fly and which of them sound.
 */
#include <climits>

#include "engine/scene/Templates.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "game/economy/CurrencySystem/CurrencyManager_Template.h"
#include "game/economy/CurrencySystem/CurrencyUI.h"
#include "game/economy/CurrencySystem/MoneyParticle.h"
#include "game/economy/CurrencySystem/ParticleManager.h"
#include "game/toolkit/ui/ResolutionChecker.h"
#include "screens/common/Coins.h"
#include "support/DesktopTest.h"
#include "support/LogCapture.h"
#include "support/Reports.h"

namespace game {
namespace {

using testing::ElementsAre;

class Purse : public CurrencyManager_Template {
public:
    // It starts as an empty dictionary, which can be seeded. After reset() there is none at all,
    // and currentCurrency returns null.
    std::optional<SerializedCurrencyDictionary> Balances{std::in_place};

protected:
    SerializedCurrencyDictionary* currentCurrency() override { return Balances ? &*Balances : nullptr; }
};

class CurrencyTest : public test::DesktopTest {
protected:
    CurrencyTest() {
        Manager.Initialize(
            std::make_shared<CurrencySettings>(CurrencySettings{{{"Money", 100}}, {{"Hint", 30}}}));
        Scenes::ActiveRoot().AddChild("Checker").Add<ResolutionChecker>();
        Hud.Add<Canvas>();
        screens::RegisterCoins();
        // The template is asked for by name, so the coins are registered first. The frames run
        // afterwards let the new components start.
        Templates::Instantiate("CoinFlight", Scenes::PersistentRoot());
        test::RunFrames();
    }

    Text& AddLabel(Vec2 corner, Orientation orientation = Orientation::Portrait) {
        // The object is made inactive and switched on at the end, so that the label wakes with its
        // type, orientation and text already set.
        Object& object = Hud.AddChild("Label", false).Place(corner, {0, 0}, {80, 40});
        auto& label = object.Add<CurrencyUI>();
        label.Type = "Money";
        label.thisInstanceOrientation = orientation;
        label.CurrencyCoin = object.Add<Text>();
        object.SetActive(true);
        return *label.CurrencyCoin;
    }

    Action Note(std::string name) {
        // The name is captured by value because the action runs long after Note has returned.
        return [this, name] { Calls.push_back(name); };
    }

    // Inactive coins are included, as a coin is switched off once it has landed.
    static auto Coins() { return Scenes::World().GetAllInChildren<MoneyParticle>(true); }

    Purse& Manager = Scenes::ActiveRoot().AddChild("Purse").Add<Purse>();
    Object& Hud = Scenes::ActiveRoot().AddChild("Hud");
    std::vector<std::string> Calls;
};

// The first use seeds Money with 100, and 10 more make 110. Taking 111 is refused, as is the
// unknown price "Free", and the Hint for 30 leaves 80. Gems have no starting value, so no entry is
// made and GetCurrency answers -12345.
TEST_F(CurrencyTest, ABalanceIsSeededOnFirstUseAndAnUnknownOneIsNeverMade) {
    Manager._AddCurrency("Money", 10);
    Manager._AddCurrency("Gems", 10);
    EXPECT_FALSE(Manager._RemoveCurrency("Money", 111));
    EXPECT_FALSE(Manager.RemoveCurrency_UpdateUIInstant("Money", "Free"));
    EXPECT_TRUE(Manager.RemoveCurrency_UpdateUIInstant("Money", "Hint"));
    EXPECT_EQ(Manager.GetCurrency("Gems"), -12345);
    EXPECT_EQ(*Manager.Balances, (SerializedCurrencyDictionary{{"Money", 80}}));

    // With no dictionary to write to, adding does nothing, removing fails and reading gives the
    // same -12345.
    Manager.Balances.reset();
    Manager._AddCurrency("Money", 10);
    EXPECT_FALSE(Manager._RemoveCurrency("Money", 1));
    EXPECT_EQ(Manager.GetCurrency("Money"), -12345);
}

TEST_F(CurrencyTest, BalancesStopAtTheEndsOfTheirRange) {
    Manager._AddCurrency("Money", INT_MAX);
    // Removing INT_MIN means adding 2147483648, which doesn't fit an int. The sum has to stop at
    // INT_MAX instead of wrapping round.
    EXPECT_TRUE(Manager._RemoveCurrency("Money", INT_MIN));
    EXPECT_EQ(Manager.GetCurrency("Money"), INT_MAX);
    Manager.SetCurrency("Money", -5);
    Manager._AddCurrency("Money", INT_MIN);
    EXPECT_EQ(Manager.GetCurrency("Money"), INT_MIN);
}

TEST_F(CurrencyTest, CoinsFlyToTheNewestLabelAndThenTheLabelsCount) {
    const Text& older = AddLabel(anchor::Bottom);
    const Text& newest = AddLabel(anchor::TopRight);
    const Text& turned = AddLabel(anchor::Left, Orientation::Landscape);
    Manager.AddCurrency_UpdateUIAnimate("Money", 50,
                                        {.AnimateParticles = true,
                                         .Particles_StartPoint = Vec2(200, 300),
                                         .AnimateCurrencyUI = true,
                                         .currencyUI_callback = Note("counted"),
                                         .Particles_firstCoinCallback = Note("first"),
                                         .Particles_finalCallback = Note("last")});
    test::RunFor(0.5f);
    // The balance is already 150 while the label still shows 100, because the label waits for the
    // coins.
    EXPECT_EQ(Manager.GetCurrency("Money"), 150);
    EXPECT_EQ(newest.Content, "100");

    test::RunFor(2);
    EXPECT_THAT(Calls, ElementsAre("first", "counted", "last"));
    // Both upright labels have counted to 150, though the coins flew only to the newest. The
    // landscape one keeps its 100 on an upright screen.
    EXPECT_EQ(older.Content + " " + newest.Content + " " + turned.Content, "150 150 100");
    ASSERT_EQ(Coins().size(), 12u);
    for (const MoneyParticle* coin : Coins()) {
        EXPECT_FALSE(coin->Owner().ActiveSelf());
        // The coins end at the centre of the newest label, 80 by 40 in the top right corner of a
        // 540 by 960 screen: 540 - 40 = 500 and 960 - 20 = 940.
        EXPECT_LT(glm::distance(Vec2(coin->Owner().WorldPosition()), Vec2(500, 940)), 0.1f);
    }
}

TEST_F(CurrencyTest, AFlightWithNowhereToGoIsReportedAndTheBalanceStillChanges) {
    const test::Reports reports;
    const test::LogCapture log;
    Manager.AddCurrency_UpdateUIAnimate("Money", 5,
                                        {.AnimateParticles = true,
                                         .Particles_StartPoint = Vec2(1),
                                         .AnimateCurrencyUI = true,
                                         .currencyUI_callback = Note("counted")});
    test::RunFor(2);
    EXPECT_EQ(Manager.GetCurrency("Money"), 105);
    EXPECT_EQ(reports.Warnings.size(), 1u);
    // With no label to fly to, no coin is made and the counting callback isn't called either, so
    // callers can't rely on it here.
    EXPECT_TRUE(Coins().empty() && Calls.empty());
}

TEST_F(CurrencyTest, OverlappingFlightsShareTheirEndAndLaterOnesReuseTheCoins) {
    ParticleManager& particles = *ParticleManager::i();
    particles.AnimateCoins({.numberOfCoins = 1}, Note("a"));
    test::RunFor(0.5f);
    // The second flight starts while the first is under way. Both callbacks have run, in the order
    // of the requests, by the time isPlaying turns false.
    particles.AnimateCoins({.numberOfCoins = 3}, Note("b"));
    while (particles.isPlaying()) test::RunFrames();
    EXPECT_THAT(Calls, ElementsAre("a", "b"));

    test::RunFor(2);
    particles.AnimateCoins({.numberOfCoins = 5});
    test::RunFor(2);
    EXPECT_EQ(Calls.size(), 2u);
    // The first two flights used four coins. Five in all means that those four flew again and one
    // was added; without reuse there would be nine.
    EXPECT_EQ(Coins().size(), 5u);
}

TEST(CoinFlight, TheNumberOfCoinsGrowsSlowlyWithTheAmount) {
    // A negative amount counts like zero and still gives two coins. From 1 to 1000 the count rises
    // only from 3 to 34.
    const std::pair<int, int> cases[] = {{-1, 2}, {0, 2}, {1, 3}, {10, 6}, {100, 16}, {1000, 34}, {5200, 50}};
    for (const auto& [amount, coins] : cases)
        EXPECT_EQ(ParticleManager::AmountOfCoins(amount), coins) << amount;
    // Each coin is an object in the scene, so even the largest amount must stay at a number that
    // can be drawn.
    EXPECT_LT(ParticleManager::AmountOfCoins(INT_MAX), 200);
}

TEST(CoinFlight, TheSoundModeChoosesTheCoinsThatSound) {
    using enum AnimateCoinsSoundMode;
    // Each pattern gives the number of coins by its length and the sounding ones by x. Auto lets
    // all of 5 coins sound, but of 12 only those at 0, 3, 6 and 9.
    const std::pair<AnimateCoinsSoundMode, std::string> cases[] = {{Auto, "xxxxx"},
                                                                   {Auto, "x..x..x..x.."},
                                                                   {FirstHalfCoins, "xxx..."},
                                                                   {Skip1, "x.x.x"},
                                                                   {All, "xxxxxxx"}};
    for (const auto& [mode, expected] : cases) {
        const int coins = static_cast<int>(expected.size());
        std::string heard;
        for (int index = 0; index < coins; ++index) heard += CoinSounds(mode, coins, index) ? 'x' : '.';
        EXPECT_EQ(heard, expected);
    }
}

}  // namespace
}  // namespace game
