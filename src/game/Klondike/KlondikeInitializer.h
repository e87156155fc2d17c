#pragma once

#include "game/Klondike/Klondike.h"
#include "game/foundation/Packeter/ZorvanInitializer.h"

namespace game {

/// Loads the card game's shipped data at start-up, so that the first deal does not wait for it.
class KlondikeInitializer : public ZorvanInitializer {
public:
    static constexpr const char* Name = "Klondike";

    ZorvanLinker Link() const override { return ZorvanLinker::Required(Name, "Z_KLK"); }

    void Initialize(const ZorvanInitParameters& parameters) override {
        Klondike::Initialize();
        Call(parameters.Callback);
    }
};

}  // namespace game
