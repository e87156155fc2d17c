#include "app/Plugins.h"

#include "game/foundation/Packeter/SRDebuggerInitialize.h"
#include "game/foundation/Packeter/ZorvanController.h"

namespace app {

using namespace game;

void AttachPlugins() {
    ZorvanController::AttachToInitialization<SRDebuggerInitialize>();
}

}  // namespace app
