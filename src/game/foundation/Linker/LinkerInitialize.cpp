/*
 * `AddManager` adds the service, hands it the loaded record and then reports done.
 */
#include "game/foundation/Linker/LinkerInitialize.h"

#include "game/foundation/Linker/Linker.h"

namespace game {

void LinkerInitialize::Initialize(const ZorvanInitParameters& parameters) {
    parameters.AddManager<Linker, LinkerSettings>(LinkerSettings::kResourceName);
}

}  // namespace game
