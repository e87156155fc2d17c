#pragma once

#include "game/economy/IAPs/UnProductedIAP.h"
#include "game/foundation/core/SerializableDictionary.h"

namespace game {

class MarketData;

/// The product catalogue, which comes from remote configuration.
class IAPIds {
public:
    /// By store id: the base products in their order, then the sale twins in theirs.
    using Catalogue = SerializableDictionary<std::string, std::shared_ptr<UnProductedIAP>>;

    static constexpr const char* Buy120Coins = "buy120coins";
    static constexpr const char* Buy1100Coins = "buy1100coins";
    static constexpr const char* Buy5200Coins = "buy5200coins";
    static constexpr const char* noads = "noads";

    /// Built on first use and kept for the run, so it must not be read before remote configuration is done.
    static const Catalogue& IAPs();
    /// With an empty discount identifier no product is a twin.
    static Catalogue GenerateIAPs(const MarketData& data);

    // These follow later updates of remote configuration.

    static std::string DISCOUNT_IDENTIFIER();
    static std::string PREMIUM_IAP();
    static std::string NOADS_IAP();
    static std::string SPECIAL_IAP();
    static std::vector<std::string> EXCLUDED_NOADS();
};

}  // namespace game
