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
        const Ref<CurrencyManager> manager = parameters.gameObject->Add<CurrencyManager>();
        parameters.SettingsLoader.Load<CurrencySettings>(
            CurrencyManager::prefsPathFromResources, [manager, done = parameters.Callback](auto settings) {
                manager->Initialize(settings);
                Call(done);
            });
    }
};

}  // namespace game
