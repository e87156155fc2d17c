#include "app/Plugins.h"

#include "game/Klondike/KlondikeInitializer.h"
#include "game/foundation/BasicTools/BasicToolsInitializer.h"
#include "game/foundation/ImageDictionary/ImageDictionaryInitialize.h"
#include "game/foundation/Linker/LinkerInitialize.h"
#include "game/foundation/Packeter/SRDebuggerInitialize.h"
#include "game/foundation/Packeter/ZorvanController.h"
#include "game/presentation/BackgroundCanvas/BackgroundCanvasInitializer.h"
#include "game/presentation/SoundFrameWork/SoundSystemInitializer.h"
#include "game/presentation/TavloLocalization/LocalizationInitializer.h"

namespace app {

using namespace game;

void AttachPlugins() {
    ZorvanController::AttachToInitialization<KlondikeInitializer>();
    ZorvanController::AttachToInitialization<SRDebuggerInitialize>();
    ZorvanController::AttachToInitialization<BasicToolsInitializer>();
    ZorvanController::AttachToInitialization<LinkerInitialize>();
    ZorvanController::AttachToInitialization<ImageDictionaryInitialize>();
    ZorvanController::AttachToInitialization<LocalizationInitializer>();
    ZorvanController::AttachToInitialization<BackgroundCanvasInitializer>();
    ZorvanController::AttachToInitialization<SoundSystemInitializer>();
}

}  // namespace app
