#pragma once

#include "game/foundation/Packeter/ZorvanInitializer.h"
#include "game/online/services/Firebase_Template.h"

namespace game {

/// Reports done when the dependency check has ended, whatever its result.
class Firebase_TemplateInitializer : public ZorvanInitializer {
public:
    static constexpr const char* Name = "Firebase";

    ZorvanLinker Link() const override { return ZorvanLinker::Optional(Name, "Z_FRB"); }
    void Initialize(const ZorvanInitParameters& parameters) override {
        parameters.gameObject->Add<Firebase_Template>().Initialize(parameters.Callback);
    }
};

/// Crash reports need nothing but the gate.
class CrashlyticsInitializer : public ZorvanInitializer {
public:
    static constexpr const char* Name = "Crashlytics";

    ZorvanLinker Link() const override {
        return ZorvanLinker::Optional(Name, "Z_CSH", {Firebase_TemplateInitializer::Name});
    }
    void Initialize(const ZorvanInitParameters& parameters) override { Call(parameters.Callback); }
};

}  // namespace game
