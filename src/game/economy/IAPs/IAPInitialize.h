/*
 * Ties the purchase manager into start-up as an optional step, linked by name to three others.
 */
#pragma once

#include "game/economy/IAPs/IAPManager.h"
#include "game/foundation/Packeter/ZorvanInitializer.h"

namespace game {

/// Reports done before the store is ready.
class IAPInitialize : public ZorvanInitializer {
public:
    static constexpr const char* Name = "IAPs";

    ZorvanLinker Link() const override {
        return ZorvanLinker::Optional(Name, "Z_IAP", {"Localization", "PopUps", "CurrencySystem"});
    }

    void Initialize(const ZorvanInitParameters& parameters) override {
        // The manager's own Initialize only starts a routine that waits for remote configuration
        // and the profile.
        parameters.AddManager<IAPManager, IAPSettings>(IAPManager::prefsPathFromResources);
    }
};

}  // namespace game
