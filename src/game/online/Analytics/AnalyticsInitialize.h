/*
 * Enters the analytics manager and its settings record into the start-up as an optional step. Its
 * link names Localization and Firebase, which event sending relies on for the language code and
 * the gate.
 */
#pragma once

#include "game/foundation/Packeter/ZorvanInitializer.h"
#include "game/online/Analytics/Analytics.h"
#include "game/online/services/ServiceInitializers.h"

namespace game {

class AnalyticsInitialize : public ZorvanInitializer {
public:
    static constexpr const char* Name = "Analytics";

    ZorvanLinker Link() const override {
        return ZorvanLinker::Optional(Name, "Z_ANA", {"Localization", Firebase_TemplateInitializer::Name});
    }
    void Initialize(const ZorvanInitParameters& parameters) override {
        parameters.AddManager<Analytics, AnalyticsSettings>(Analytics::prefsPathFromResources);
    }
};

}  // namespace game
