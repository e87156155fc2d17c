#pragma once

#include "game/foundation/Packeter/ZorvanInitializer.h"

namespace game {

/// A sample to copy for a new plug-in. The game does not register it.
class ZorvanTest : public ZorvanInitializer {
public:
    static constexpr const char* Name = "Zorvan Test";

    ZorvanLinker Link() const override {
        return ZorvanLinker::Required(Name, "Z_TEST", {"Localization", "PopUps"});
    }
    void Initialize(const ZorvanInitParameters& parameters) override { Call(parameters.Callback); }
};

}  // namespace game
