/*
 * Gathers the actions and purchase checks that the settings screens share. The functions keep no
 * state of their own: they work on the profile they are given or pass the call on to the store,
 * the localization, the consent manager or the pop-ups.
 */
#include "game/presentation/settings/SettingsCommands.h"

#include "game/Ads/Core/ZorvanGDPRManager.h"
#include "game/economy/IAPs/IAPIds.h"
#include "game/economy/IAPs/IAPManager_Template.h"
#include "game/foundation/core/Profile.h"
#include "game/foundation/core/Trace.h"
#include "game/online/RemoteConfig/RemoteConfigManager_Template.h"
#include "game/presentation/TavloLocalization/Localization.h"
#include "game/toolkit/PopUps/PopUp_Template.h"
#include "platform/Device.h"

namespace game::SettingsCommands {
namespace {

// NoAdsAvailable asks this before it looks the product up, so a product is not reported as lacking
// while the catalogue is out of date.
bool CatalogueIsCurrent() {
    using Config = RemoteConfig::RemoteConfigManager_Template;
    return platform::Get<platform::Device>().InternetReachable() && Config::firstUpdate && Config::UpToDate;
}

}  // namespace

// The result follows the sale at the moment of the call. A caller that acts later on the same
// product has to keep the string.
std::string NoAdsKey(Profile& profile) {
    return IAPIds::NOADS_IAP() + (profile.Sale()->isOnSale() ? IAPIds::DISCOUNT_IDENTIFIER() : "");
}

bool NoAdsAvailable(Profile& profile) {
    const IAPManager_Template* store = IAPManager_Template::i();
    // These cases are ordinary and return false without a log entry. The null test has to come
    // before isInitialized.
    if (profile.NoAds || !store || !store->isInitialized() || !CatalogueIsCurrent()) return false;
    const std::string key = NoAdsKey(profile);
    // The product must be known twice, first to the catalogue and then to the store; each gap has
    // its own message.
    if (!IAPIds::IAPs().ContainsKey(key)) {
        Trace::LogError(
            "Settings Panel: Fallo de RC => La IAP " + key +
            " no existe Market_Data(RC). Comprueba que NOADS_IAP, está en la pestaña 'MARKET_ITEMS'");
        return false;
    }
    if (store->KeyExists(key)) return true;
    Trace::LogError("Settings Panel: La IAP " + key + " No existe en el dashboard de google!");
    return false;
}

void ChooseLanguage(Profile& profile, DeviceLanguage language) {
    Localization::ChangeLanguage(language);
    profile.Settings.ChosenLanguage = language;
}

void RestorePurchases() {
    if (auto* store = IAPManager_Template::i()) store->RestorePurchases();
}

void AskForConsent() {
    ZorvanGDPRManager::UpdateGDPR({});
}

void ShowGestures() {
    PopUp_Template::ShowAdvancedPopUp("GestureTutorialPopUp");
}

void ShowAll(const std::vector<Ref<Object>>& objects, bool shown) {
    for (Object* object : objects) {
        if (object) object->SetActive(shown);
    }
}

}  // namespace game::SettingsCommands
