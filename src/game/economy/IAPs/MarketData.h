#pragma once

#include "game/economy/IAPs/UnProductedIAP.h"
#include "game/online/RemoteConfig/RemoteConfigModel.h"

namespace game {

/// What the game sells.
class MarketData : public RemoteConfig::RemoteConfigModel {
public:
    static constexpr std::string_view RC_KEY = "MARKET_DATA";

    std::vector<UnProductedIAP> IAPs;
    /// A sale twin's id is that of its product followed by this.
    std::string discount_identifier;
    std::string premium_IAP;
    /// What the no-ads button buys.
    std::string noads_IAP;
    std::string specialOffer_IAP;
    /// The products whose purchase does not remove the ads.
    std::vector<std::string> excluded_noads;

    std::string_view key() const override { return RC_KEY; }

    void Fields(Archive& ar) {
        RECORD_FIELDS(ar, IAPs, discount_identifier, premium_IAP, noads_IAP, specialOffer_IAP,
                      excluded_noads);
    }
};

}  // namespace game
