/*
 * Hands the initializer types of the plug-ins to `ZorvanController`, mostly by one template call
 * for each type. The type itself is the argument, so no object is made or passed here. `StartGame`
 * calls this after the fonts have begun to load and before it asks for the first scene, so the
 * registrations are made before that scene wakes.
 */
#include "app/Plugins.h"

#include "game/Ads/Core/AdInitializers.h"
#include "game/Ads/Modules/AdModules.h"
#include "game/Klondike/KlondikeInitializer.h"
#include "game/economy/CurrencySystem/CurrencyInitializer.h"
#include "game/economy/CurrencySystem/ParticleSystemInitializer.h"
#include "game/economy/IAPs/IAPInitialize.h"
#include "game/economy/roulette/RouletteInitializer.h"
#include "game/foundation/BasicTools/BasicToolsInitializer.h"
#include "game/foundation/ImageDictionary/ImageDictionaryInitialize.h"
#include "game/foundation/Linker/LinkerInitialize.h"
#include "game/foundation/Packeter/SRDebuggerInitialize.h"
#include "game/foundation/Packeter/ZorvanController.h"
#include "game/foundation/ScriptableBBDD/ScriptableBBDD_Initializer.h"
#include "game/foundation/TimeSystem/TimeSystemInitialize.h"
#include "game/online/Analytics/AnalyticsInitialize.h"
#include "game/online/Notifications/NotificationInitializer.h"
#include "game/online/Rate/RateInitializer.h"
#include "game/online/RemoteConfig/RemoteConfigInitializer.h"
#include "game/online/services/FBInitializer.h"
#include "game/online/services/ServiceInitializers.h"
#include "game/online/services/ShareInitializer.h"
#include "game/presentation/BackgroundCanvas/BackgroundCanvasInitializer.h"
#include "game/presentation/SoundFrameWork/SoundSystemInitializer.h"
#include "game/presentation/TavloLocalization/LocalizationInitializer.h"
#include "game/progression/GameFlow/BasicSceneesInitializer.h"
#include "game/progression/GameFlow/GameFlowInitializers.h"
#include "game/progression/Quests/QuestInitialize.h"
#include "game/progression/levelmap/LevelsMenuInitializer.h"
#include "game/toolkit/PopUps/PopUpInitializer.h"
#include "game/toolkit/Toasts/ToastInitializer.h"
#include "game/toolkit/ui/ResolutionCheckerInitializer.h"
#include "game/toolkit/ui/TButton_Extended.h"

namespace app {

using namespace game;

// The calls run from top to bottom, and nothing here sorts them or looks for a type attached
// twice. Keep the order when changing the list, unless the controller is known not to depend on
// it. A new plug-in needs its header above and its line here: a wrong type name stops the build,
// but a forgotten line compiles and leaves the plug-in unregistered.
void AttachPlugins() {
    ZorvanController::AttachToInitialization<ScriptableBBDD_Initializer>();
    ZorvanController::AttachToInitialization<KlondikeInitializer>();
    ZorvanController::AttachToInitialization<SRDebuggerInitialize>();
    ZorvanController::AttachToInitialization<FBInitializer>();
    ZorvanController::AttachToInitialization<Firebase_TemplateInitializer>();
    ZorvanController::AttachToInitialization<ParticleSystemInitializer>();
    ZorvanController::AttachToInitialization<BasicToolsInitializer>();
    ZorvanController::AttachToInitialization<LinkerInitialize>();
    ZorvanController::AttachToInitialization<ImageDictionaryInitialize>();
    ZorvanController::AttachToInitialization<TimeSystemInitialize>();
    ZorvanController::AttachToInitialization<ToastInitializer>();
    // The using-directive opens `game` alone, so an initializer in a namespace nested within it
    // needs that qualifier.
    ZorvanController::AttachToInitialization<RemoteConfig::RemoteConfigInitializer>();
    ZorvanController::AttachToInitialization<CrashlyticsInitializer>();
    ZorvanController::AttachToInitialization<CurrencyInitializer>();
    // The game flow is attached in two parts. This one comes thirteen entries before
    // `GameFlowInitializer_StartGame`, with localization, sound and ads among those between.
    ZorvanController::AttachToInitialization<GameFlowInitializer_ProfileLoad>();
    ZorvanController::AttachToInitialization<LocalizationInitializer>();
    ZorvanController::AttachToInitialization<ResolutionCheckerInitializer>();
    ZorvanController::AttachToInitialization<BackgroundCanvasInitializer>();
    ZorvanController::AttachToInitialization<SoundSystemInitializer>();
    ZorvanController::AttachToInitialization<PopUpInitializer>();
    ZorvanController::AttachToInitialization<AnalyticsInitialize>();
    ZorvanController::AttachToInitialization<ShareInitializer>();
    ZorvanController::AttachToInitialization<NotificationInitializer>();
    ZorvanController::AttachToInitialization<GDPRInitializer>();
    ZorvanController::AttachToInitialization<QuestInitialize>();
    ZorvanController::AttachToInitialization<RateInitializer>();
    ZorvanController::AttachToInitialization<IAPInitialize>();
    ZorvanController::AttachToInitialization<AdInitializer>();
    ZorvanController::AttachToInitialization<GameFlowInitializer_StartGame>();
    ZorvanController::AttachToInitialization<RouletteInitializer>();
    ZorvanController::AttachToInitialization<LevelsMenuInitializer>();
    ZorvanController::AttachToInitialization<BasicSceneesInitializer>();
    // The last two calls go to functions of their own rather than through the template above, so a
    // search for the controller's name alone does not find every registration.
    ZorvanAds::Modules::AttachToInitialization();
    TButton_Extended::AttachToInitialization();
}

}  // namespace app
