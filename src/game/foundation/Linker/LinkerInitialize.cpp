#include "game/foundation/Linker/LinkerInitialize.h"

#include "game/foundation/Linker/Linker.h"

namespace game {

void LinkerInitialize::Initialize(const ZorvanInitParameters& parameters) {
    const Ref<Linker> linker = parameters.gameObject->Add<Linker>();
    parameters.SettingsLoader.Load<LinkerSettings>(LinkerSettings::kResourceName, [=](auto record) {
        linker->Initialize(record);
        Call(parameters.Callback);
    });
}

}  // namespace game
