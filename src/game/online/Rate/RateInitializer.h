/*
 * Plugs the rate prompt into the start-up: its link is named "Rate", and Initialize has a
 * RateManager added together with the RateSettings record from the manager's resource path.
 */
#pragma once

#include "game/foundation/Packeter/ZorvanInitializer.h"
#include "game/online/Rate/RateManager.h"

namespace game {

class RateInitializer : public ZorvanInitializer {
public:
    static constexpr const char* Name = "Rate";

    ZorvanLinker Link() const override { return ZorvanLinker::Optional(Name, "Z_RAT", {"Linker", "PopUps"}); }
    void Initialize(const ZorvanInitParameters& parameters) override {
        parameters.AddManager<RateManager, RateSettings>(RateManager::prefsPathFromResources);
    }
};

}  // namespace game
