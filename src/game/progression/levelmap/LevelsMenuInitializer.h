#pragma once

#include "game/foundation/Packeter/ZorvanInitializer.h"

namespace game {

/// The level map's entry in the plug-in list. The map needs no start-up of its own.
class LevelsMenuInitializer : public ZorvanInitializer {
public:
    static constexpr const char* Name = "LevelsMenu";

    ZorvanLinker Link() const override {
        return ZorvanLinker::NeverStarted(Name, "Z_MAP", {"GameFlow: Data Load", "GameFlow: Start Game"});
    }
    void Initialize(const ZorvanInitParameters& parameters) override { Call(parameters.Callback); }
};

}  // namespace game
