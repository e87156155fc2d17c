/*
 * Loads the settings record and instantiates the template it names under the persistent root.
 */
#include "game/economy/CurrencySystem/ParticleSystemInitializer.h"

#include "engine/scene/Templates.h"
#include "game/foundation/core/Trace.h"

namespace game {

void ParticleSystemInitializer::Initialize(const ZorvanInitParameters& parameters) {
    // The callback is copied into the lambda, which may run after parameters is gone.
    parameters.SettingsLoader.Load<ParticleManagerSettings>(
        ParticleManagerSettings::prefsPathFromResources, [done = parameters.Callback](auto settings) {
            const bool made =
                settings && Templates::Instantiate(settings->ParticlesSystemPrefab, Scenes::PersistentRoot());
            Trace::Assert(made,
                          "ParticleManager: the settings or the template of the coin flight are missing");
            // Reported after a failure too, so that start-up can go on.
            Call(done);
        });
}

}  // namespace game
