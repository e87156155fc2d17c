/*
 * Sets up a sound system and its store on a new object under the persistent root, loads a record
 * for each and then runs the callback; without a `GameFlow` it just runs the callback.
 */
#include "game/presentation/SoundFrameWork/SoundSystemInitializer.h"

#include "game/presentation/SoundFrameWork/SoundStore.h"
#include "game/presentation/SoundFrameWork/SoundSystem.h"
#include "game/progression/GameFlow/GameFlow.h"

namespace game {

void SoundSystemInitializer::Initialize(const ZorvanInitParameters& parameters) {
    if (GameFlow::isInstaceNull()) return Call(parameters.Callback);
    const std::shared_ptr<Profile> profile = GameFlow::i()->Profile;
    Object& host = Scenes::PersistentRoot().AddChild("_SoundSystem");
    const Ref<SoundStore> store = host.Add<SoundStore>();
    const Ref<SoundSystem> system = host.Add<SoundSystem>();

    // Both loads share this counter and may finish in either order; the second takes it from 1 to
    // 0.
    const auto recordArrived = [awaited = std::make_shared<int>(2), done = parameters.Callback] {
        if (--*awaited == 0) Call(done);
    };
    parameters.SettingsLoader.Load<SoundSettings>("SoundSystemSettings", [=](auto record) {
        system->Initialize(record, store);
        // Comes after `Initialize`, so that the channels exist and hear the change.
        system->InitializeVolumes(profile->Settings.MasterSoundVolume(),
                                  profile->Settings.MasterMusicVolume());
        recordArrived();
    });
    parameters.SettingsLoader.Load<SoundStoreSettings>("SoundStoreSettings", [=](auto record) {
        store->Initialize(record);
        recordArrived();
    });
}

}  // namespace game
