#pragma once

#include "game/foundation/Packeter/ZorvanInitializer.h"

namespace game {

struct ParticleManagerSettings {
    static constexpr const char* prefsPathFromResources = "ParticleManagerSettings";

    /// The template of the object that carries the `ParticleManager`.
    std::string ParticlesSystemPrefab;

    void Fields(Archive& ar) { RECORD_FIELDS(ar, ParticlesSystemPrefab); }
};

/// Makes the coin flight's object, which lasts for the whole run. Without it the game goes on, coinless.
class ParticleSystemInitializer : public ZorvanInitializer {
public:
    static constexpr const char* Name = "Particles";

    ZorvanLinker Link() const override { return ZorvanLinker::Required(Name, "Z_PAR"); }
    void Initialize(const ZorvanInitParameters& parameters) override;
};

}  // namespace game
