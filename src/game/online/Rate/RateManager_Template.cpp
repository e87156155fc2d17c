/*
 * Decides whether the two-step rate prompt is due and leads the player through it. CheckRatePopup
 * opens the first pop-up, a Yes there leads to AskForRating, and a Yes there to Rate. The state
 * lives behind the virtual hooks.
 */
#include "game/online/Rate/RateManager_Template.h"

#include "game/foundation/Linker/Linker.h"
#include "game/toolkit/PopUps/PopUp_Template.h"

namespace game {

void RateManager_Template::Initialize(std::shared_ptr<const RateSettings> mySettings) {
    if (!settings_) settings_ = std::move(mySettings);
}

const RateSettings& RateManager_Template::settings() const {
    static const RateSettings none;
    return settings_ ? *settings_ : none;
}

bool RateManager_Template::CheckRatePopup(bool ShowPopUp) {
    if (RatePopUpSeen() || NewSession()) return false;
    const bool listed = std::ranges::count(LevelsToShowRatePopUp(), CurrentLevelID()) > 0;
    // This query ignores the session's shown mark, so it can still answer true after the prompt
    // has appeared.
    if (!ShowPopUp) return listed;
    if (RatePopUpOnThisLevel() || !listed) return false;

    // Set before the pop-up opens, so the session counts as asked even if ShowPopUp answers false.
    SetRatePopUpOnThisLevel(true);
    return PopUp_Template::ShowPopUp(FirstPopUp_PresetAlias(), WhileAlive(this, [this](PopUpResponse likes) {
                                         // Any answer other than No or Yes leaves the seen mark
                                         // alone, so a later session may ask again.
                                         if (likes == PopUpResponse::No) SetRatePopUpSeen(true);
                                         if (likes == PopUpResponse::Yes) AskForRating();
                                     }));
}

void RateManager_Template::AskForRating() {
    PopUp_Template::ShowPopUp(SecondPopUp_PresetAlias_Android(),
                              WhileAlive(this, [this](PopUpResponse rates) {
                                  if (rates == PopUpResponse::Yes) Rate();
                              }));
}

void RateManager_Template::Rate() {
    SetRatePopUpSeen(true);
    if (Linker_Template* linker = Linker_Template::i()) linker->OPEN_MARKET_LINK();
}

}  // namespace game
