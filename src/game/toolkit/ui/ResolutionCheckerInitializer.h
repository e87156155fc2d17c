#pragma once

#include "game/foundation/Packeter/ZorvanInitializer.h"

namespace game {

/// Reads the device's auto-rotate setting. The checker itself comes with a scene.
class ResolutionCheckerInitializer : public ZorvanInitializer {
public:
    static constexpr const char* Name = "ResolutionChecker";

    ZorvanLinker Link() const override {
        return ZorvanLinker::Optional(Name, "Z_RCH", {"GameFlow: Data Load"});
    }
    void Initialize(const ZorvanInitParameters& parameters) override;
};

}  // namespace game
