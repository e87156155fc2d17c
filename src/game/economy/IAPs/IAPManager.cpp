/*
 * Supplies the game's own answers to the purchase flow: which products remove the ads, how many
 * coins a product gives, and how a grant is saved.
 */
#include "game/economy/IAPs/IAPManager.h"

#include "game/economy/IAPs/IAPIds.h"
#include "game/foundation/core/Profile.h"

namespace game {

bool IAPManager::ContainsNoAds(const std::string& id) const {
    const Profile* profile = Profile::instance();
    // Once the ads are gone, no purchase counts as removing them.
    if (!profile || profile->NoAds || std::ranges::count(ExcludedFromNoAds, id) > 0) return false;
    const auto entry = IAPIds::IAPs().ValueOr(id);
    return entry && !entry->FakeIAP;
}

int IAPManager::AmountOfCoinsGained(const std::string& product) const {
    if (product == IAPIds::Buy5200Coins) return 5200;
    if (product == IAPIds::Buy1100Coins) return 1100;
    if (product == IAPIds::Buy120Coins) return 120;
    return product == IAPIds::noads ? 50 : 0;
}

bool IAPManager::PurchaseComplete() {
    // Needs a loaded profile, which the purchase flow checks beforehand.
    return Profile::instance()->Save();
}

}  // namespace game
