/*
 * Connects the consent question and the ads manager to the game's start-up sequence, handing each
 * the callback that reports its step as done.
 */
#include "game/Ads/Core/AdInitializers.h"

#include "game/Ads/Core/AdManager.h"
#include "game/Ads/Core/AdModule.h"
#include "game/Ads/Core/AdSettings.h"
#include "game/Ads/Core/ZorvanGDPRManager.h"

namespace game {

void GDPRInitializer::Initialize(const ZorvanInitParameters& parameters) {
    ZorvanGDPRManager::CheckInitGDPR(parameters.Callback);
}

void AdInitializer::Initialize(const ZorvanInitParameters& parameters) {
    using ZorvanAds::AdModulesSettings;
    using ZorvanAds::Internal::AdSettings;
    const Ref<AdManager> manager = parameters.gameObject->Add<AdManager>();
    // The loads are nested because the manager needs both records at once; the callback is passed
    // on to Initialize, which also calls it when a record is null.
    parameters.SettingsLoader.Load<AdSettings>(AdManager::prefsPathFromResources, [=](auto settings) {
        parameters.SettingsLoader.Load<AdModulesSettings>(
            AdModulesSettings::pathFromResources, [=](auto modules) {
                manager->Initialize(settings, modules, parameters.Callback, parameters.SettingsLoader);
            });
    });
}

}  // namespace game
