/*
 * Settles the consent question at the start and keeps the answer in the game flow's profile: a
 * stored answer, even a refusal, ends the check at once, and otherwise the EU check decides
 * between the pop-up and a yes stored without asking.
 */
#include "game/Ads/Core/ZorvanGDPRManager.h"

#include "game/Ads/Core/EuUserCheck.h"
#include "game/foundation/core/Profile.h"
#include "game/progression/GameFlow/GameFlow_Template.h"
#include "game/toolkit/PopUps/PopUp_Template.h"

namespace game {

using ZorvanGDPR::GDPRAnswerEnum;

GDPRAnswerEnum ZorvanGDPRManager::GDPR_Profile() {
    const GameFlow_Template* flow = GameFlow_Template::i();
    return flow && flow->Profile ? flow->Profile->GDPRAnswer : GDPRAnswerEnum::NoAnswer;
}

void ZorvanGDPRManager::SetGDPR_Profile(GDPRAnswerEnum answer) {
    const GameFlow_Template* flow = GameFlow_Template::i();
    if (flow && flow->Profile) flow->Profile->GDPRAnswer = answer;
}

void ZorvanGDPRManager::CheckInitGDPR(Action callback) {
    if (GDPR_Profile() != GDPRAnswerEnum::NoAnswer) return Call(callback);
    if (EuUserCheck::isEuUser()) {
        // ShowInitAppOpen reads this flag, so a start that asks for consent shows no app-open ad.
        GPDR_Popup_Opened = true;
        UpdateGDPR([callback = std::move(callback)](bool) { Call(callback); });
    } else {
        SetGDPR_Profile(GDPRAnswerEnum::AnswerYes);
        Call(callback);
    }
}

void ZorvanGDPRManager::UpdateGDPR(std::function<void(bool)> callback) {
    PopUp_Template::ShowPopUp(GDPR_POPUP_NAME, [callback = std::move(callback)](PopUpResponse response) {
        const bool agreed = response == PopUpResponse::Yes;
        // Stored before the callback, so that whatever it starts already reads the new answer.
        // Without a profile nothing is kept, and the next CheckInitGDPR begins again.
        SetGDPR_Profile(agreed ? GDPRAnswerEnum::AnswerYes : GDPRAnswerEnum::AnswerNo);
        Call(callback, agreed);
    });
}

}  // namespace game
