#pragma once

#include "game/economy/roulette/RewardData.h"
#include "platform/Store.h"

namespace game {

using platform::Decimal;

/// The shop's row for a product.
enum class MarketTypeEnum { NoMarket = -1, Coins, Bees, Bundle };

/// The two prices of a sale twin. It is empty for any other product.
struct SaleParameters {
    /// The key of the product that is discounted, whose price and currency follow.
    std::string OriginalSaleReference;
    Decimal OriginalPrice;
    std::string IsoCurrency;
    /// The twin's own price.
    Decimal RealPrice;

    /// The sale price as a share of the original one, in steps of 0.05; 0 for an empty pair.
    float Discount() const;
    bool isOnSale() const { return Discount() > 0; }
    std::string originalPrice_string() const;
};

/// One entry of the product catalogue.
class UnProductedIAP {
public:
    /// The store's id, and the key of the catalogue.
    std::string id;
    platform::ProductType type = platform::ProductType::Consumable;
    MarketTypeEnum market_type = MarketTypeEnum::Coins;
    std::string rewards_string;
    /// For a sale twin, the product that it discounts.
    std::string original_iap;
    /// A key of the shop's image dictionary.
    std::string sprite;

    // The rest is never stored.

    /// The price for as long as the store has reported none.
    Decimal Debug_Price;
    std::string Debug_Iso_Currency = "€";
    /// The store sells it, or debug prices are on show.
    bool hasProduct = false;
    /// Shown but not sold.
    bool FakeIAP = false;
    SaleParameters Sale;

    const std::vector<RewardData>& Rewards() const;

    Decimal Price() const;
    /// The sign of the euro, the dollar or the pound, and the code of any other currency.
    std::string Iso_Currency() const;
    /// Such as "1.99€".
    std::string Price_string() const;
    std::string Debug_Price_String() const;

    void Initialize_Price(Decimal price, std::string isoCurrency);
    /// Pairs a sale twin's price with its product's. Both must have their prices.
    void Initialize_Sale();

    void Fields(Archive& ar) {
        RECORD_FIELDS(ar, id, type, market_type, rewards_string, original_iap, sprite);
    }

private:
    bool HasRealPrice() const { return initialized && !FakeIAP; }

    mutable std::optional<std::vector<RewardData>> rewards;
    bool initialized = false;
    Decimal real_Price;
    std::string real_iso_Currency;
};

}  // namespace game
