/*
 * Checks the numbers and texts of the shop's prices: debug prices for products and their sale
 * twins, store prices with their currency, and the share shown for a sale. The tests feed small
 * hand-made entries to the catalogue code and compare the results with fixed values.
 */
#include "game/economy/IAPs/IAPIds.h"
#include "game/economy/IAPs/IAPManager_Template.h"
#include "game/economy/IAPs/MarketData.h"
#include "support/DesktopTest.h"
#include "support/Reports.h"

namespace game {
namespace {

using testing::ElementsAre;
using CatalogueTest = test::DesktopTest;

std::vector<std::string> DebugPrices(const std::vector<std::string>& ids, const std::string& identifier) {
    MarketData data;
    data.discount_identifier = identifier;
    for (const std::string& id : ids) data.IAPs.emplace_back().id = id;
    std::vector<std::string> prices;
    for (const auto& [id, entry] : IAPIds::GenerateIAPs(data))
        prices.push_back(id + " " + entry->Price_string());
    return prices;
}

TEST_F(CatalogueTest, TwinsFollowTheProductsAtHalfTheirDebugPrice) {
    const test::Reports reports;
    // Products are numbered as they come: A costs 1.99 and B 2.99, and the second A is reported
    // without using up a number. B_sale costs half of B, 1.495. C_sale has no product C and gets
    // half of 0.99.
    EXPECT_THAT(DebugPrices({"B_sale", "A", "A", "B", "C_sale"}, "_sale"),
                ElementsAre("A 1.99€", "B 2.99€", "B_sale 1.495€", "C_sale 0.495€"));
    EXPECT_THAT(reports.Errors, ElementsAre("IAPIds: la compra: A está repetido"));
    EXPECT_THAT(DebugPrices({"A_sale", "A"}, ""), ElementsAre("A_sale 1.99€", "A 2.99€"));
}

TEST_F(CatalogueTest, AStorePriceKeepsItsDigits) {
    const auto shown = [](Decimal price, const std::string& currency) {
        UnProductedIAP entry;
        entry.Initialize_Price(price, currency);
        return entry.Price_string();
    };
    // The second number of a Decimal counts its decimals, so {105, 2} is 1.05 and {50, 2} keeps
    // its last zero.
    EXPECT_EQ(shown({105, 2}, "USD"), "1.05$");
    EXPECT_EQ(shown({50, 2}, "GBP"), "0.50£");
    EXPECT_EQ(shown({300, 0}, "JPY"), "300JPY");
    EXPECT_EQ(shown({199, 2}, ""), "1.99$");
    for (const char* locale : {"de_DE", "nb_NO", "no_NO", "nn_NO"}) {
        EXPECT_EQ(Decimal(199, 2).ToString(locale), "1,99") << locale;
    }
    EXPECT_EQ(IAPManager_Template::GetIsoCurrency("BZD"), "BZ$");
    // A code without a known sign comes back unchanged.
    EXPECT_EQ(IAPManager_Template::GetIsoCurrency("XYZ"), "XYZ");
}

TEST_F(CatalogueTest, ADiscountIsAShareInStepsOfFivePerCent) {
    // The share is sale price over original price, rounded to steps of 0.05. 0.526 is 10.52 steps
    // and becomes 11, or 0.55. Halves go to the even step: 0.525 is 10.5 steps and gives 0.5,
    // 0.575 is 11.5 and gives 0.6. An original price of zero gives 0.
    const struct {
        Decimal sale, original;
        float share;
    } cases[] = {
        {{149, 2}, {299, 2}, 0.5f}, {{1495, 3}, {299, 2}, 0.5f}, {{525, 3}, {1, 0}, 0.5f},
        {{526, 3}, {1, 0}, 0.55f},  {{575, 3}, {1, 0}, 0.6f},    {{2, 2}, {1, 0}, 0},
        {{1, 0}, {0, 0}, 0},
    };
    for (const auto& [sale, original, share] : cases) {
        // The extra parentheses keep the comma between the initialisers from splitting the macro's
        // arguments.
        EXPECT_FLOAT_EQ((SaleParameters{.OriginalPrice = original, .RealPrice = sale}.Discount()), share)
            << sale.ToString();
    }
}

}  // namespace
}  // namespace game
