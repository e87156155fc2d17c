#pragma once

#include "game/foundation/Packeter/ZorvanInitializer.h"

namespace game {

/// Makes the sound system and its store, at the profile's volumes.
class SoundSystemInitializer : public ZorvanInitializer {
public:
    static constexpr const char* Name = "SoundSystem";

    ZorvanLinker Link() const override {
        return ZorvanLinker::Optional(Name, "Z_SND", {"GameFlow: Data Load"});
    }
    void Initialize(const ZorvanInitParameters& parameters) override;
};

}  // namespace game
