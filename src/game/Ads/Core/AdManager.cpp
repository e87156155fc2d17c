/*
 * Supplies the game's side of the ads template: the profile's ad removal flag, the stored consent
 * answer, messages to the player and the privacy settings of the mediation adapters. The template
 * decides when these hooks run; here they only forward to the profile, the consent manager, toasts
 * and the ad service.
 */
#include "game/Ads/Core/AdManager.h"

#include "game/Ads/Core/EuUserCheck.h"
#include "game/Ads/Core/ZorvanGDPRManager.h"
#include "game/foundation/core/Profile.h"
#include "game/presentation/TavloLocalization/Localization.h"
#include "game/progression/GameFlow/GameFlow_Template.h"
#include "game/toolkit/Toasts/Toast.h"
#include "platform/AdService.h"

namespace game {

bool AdManager::No_Ads_Profile() const {
    const GameFlow_Template* flow = GameFlow_Template::i();
    // Without a flow or a profile the answer is false, so ads count as not removed until the
    // profile is there.
    return flow && flow->Profile && flow->Profile->NoAds;
}

ZorvanGDPR::GDPRAnswerEnum AdManager::GDPR_Profile() const {
    return ZorvanGDPRManager::GDPR_Profile();
}

void AdManager::SetGDPR_Profile(ZorvanGDPR::GDPRAnswerEnum answer) {
    ZorvanGDPRManager::SetGDPR_Profile(answer);
}

void AdManager::InfoToTheUser(const std::string& info) {
    Toast::ShowToast(info);
}

void AdManager::SendErrorToUser(Ads_Error_Code code) {
    // Other codes are dropped without a message to the player.
    if (code == Ads_Error_Code::NoInternet) InfoToTheUser(Localization::Translate("<NET_ERROR>"));
}

void AdManager::InitializeMediations(bool consent) {
    auto& service = platform::Get<platform::AdService>();
    // Some adapters take the consent as text, so it is prepared once in that form.
    const std::string text = consent ? "1" : "0";

    service.Adapter(1).Initialize();
    service.Adapter(1).SetConsent(consent);
    service.Adapter(2).SetConsent(consent);
    service.Adapter(3).SetEuRulesApply(EuUserCheck::isEuUser());
    service.Adapter(3).SetConsentString(text);
    service.Adapter(4).SetMetadata("privacy.consent", consent);
    service.Adapter(5).SetEuRulesApply(EuUserCheck::isEuUser());
    service.Adapter(5).SetConsentString(text);
    service.Adapter(6).UpdateConsent(
        {{"gdpr_consent_available", EuUserCheck::isEuUser() ? "true" : "false"}, {"gdpr", text}});
    service.Adapter(7).SetConsent(consent);
    service.Adapter(7).SetConsentString("myGdprConsentString");
}

}  // namespace game
