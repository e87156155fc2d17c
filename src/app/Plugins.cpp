#include "app/Plugins.h"

#include "game/Klondike/KlondikeInitializer.h"
#include "game/foundation/Packeter/SRDebuggerInitialize.h"
#include "game/foundation/Packeter/ZorvanController.h"

namespace app {

using namespace game;

void AttachPlugins() {
    ZorvanController::AttachToInitialization<KlondikeInitializer>();
    ZorvanController::AttachToInitialization<SRDebuggerInitialize>();
}

}  // namespace app
