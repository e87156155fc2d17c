/*
 * Declares the time system as an optional module and has its manager added together with the
 * settings type and the path of the settings record.
 */
#pragma once

#include "game/foundation/Packeter/ZorvanInitializer.h"
#include "game/foundation/TimeSystem/TimeSystem.h"

namespace game {

class TimeSystemInitialize : public ZorvanInitializer {
public:
    static constexpr const char* Name = "TimeSystem";

    ZorvanLinker Link() const override { return ZorvanLinker::Optional(Name, "Z_TMS"); }
    void Initialize(const ZorvanInitParameters& parameters) override {
        parameters.AddManager<TimeSystem, TimeSystemSettings>(TimeSystem::prefsPathFromResources);
    }
};

}  // namespace game
