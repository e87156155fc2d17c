#pragma once

#include "game/foundation/Packeter/ZorvanInitializer.h"

namespace game {

/// The debug console's plug-in, which has nothing to set up.
class SRDebuggerInitialize : public ZorvanInitializer {
public:
    static constexpr const char* Name = "SRDebugger";

    ZorvanLinker Link() const override { return ZorvanLinker::Optional(Name, "Z_SRD"); }
    void Initialize(const ZorvanInitParameters& parameters) override { Call(parameters.Callback); }
};

}  // namespace game
