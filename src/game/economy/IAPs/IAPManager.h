#pragma once

#include "game/economy/IAPs/IAPManager_Template.h"

namespace game {

/// The game's purchases: they are kept in the flow's profile, and each removes the ads unless remote
/// configuration excludes it.
class IAPManager : public IAPManager_Template {
public:
    bool ContainsNoAds(const std::string& id) const override;
    int AmountOfCoinsGained(const std::string& product) const override;

protected:
    bool PurchaseComplete() override;
};

}  // namespace game
