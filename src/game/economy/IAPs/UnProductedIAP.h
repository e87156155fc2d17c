#pragma once

#include "game/Prelude.h"

namespace game {

/// The shop's row for a product.
enum class MarketTypeEnum { NoMarket = -1, Coins, Bees, Bundle };

/// One entry of the product catalogue.
struct UnProductedIAP {
    /// The store's id, and the key of the catalogue.
    std::string id;
    /// The store's product type: 0 consumable, 1 non-consumable, 2 subscription.
    int type = 0;
    MarketTypeEnum market_type = MarketTypeEnum::Coins;
    std::string rewards_string;
    /// For a sale twin, the product that it discounts.
    std::string original_iap;
    /// A key of the shop's image dictionary.
    std::string sprite;

    void Fields(Archive& ar) {
        RECORD_FIELDS(ar, id, type, market_type, rewards_string, original_iap, sprite);
    }
};

}  // namespace game
