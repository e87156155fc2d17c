/*
 * Registers the currency manager together with its settings, found by the manager's own resource
 * path, as a required system that lists "Particles" and "Remote Config" in its link.
 */
#pragma once

#include "game/economy/CurrencySystem/CurrencyManager.h"
#include "game/foundation/Packeter/ZorvanInitializer.h"

namespace game {

class CurrencyInitializer : public ZorvanInitializer {
public:
    static constexpr const char* Name = "CurrencySystem";

    ZorvanLinker Link() const override {
        return ZorvanLinker::Required(Name, "Z_CUR", {"Particles", "Remote Config"});
    }

    void Initialize(const ZorvanInitParameters& parameters) override {
        parameters.AddManager<CurrencyManager, CurrencySettings>(CurrencyManager::prefsPathFromResources);
    }
};

}  // namespace game
