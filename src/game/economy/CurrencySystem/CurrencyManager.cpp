/*
 * Gives the inherited currency rules direct access to the profile's balances, so changes land in
 * the profile itself.
 */
#include "game/economy/CurrencySystem/CurrencyManager.h"

#include "game/foundation/core/Profile.h"

namespace game {

SerializedCurrencyDictionary* CurrencyManager::currentCurrency() {
    const auto profile = Profile::instance();
    return profile ? &profile->Currency : nullptr;
}

}  // namespace game
