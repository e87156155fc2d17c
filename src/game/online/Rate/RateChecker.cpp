/*
 * Decides whether to ask the player for a rating before the next level, and reports the outcome to
 * the caller. CheckRatePopup passes the request to the current instance, which checks the general
 * conditions, then the level, and then shows the pop-up. The report is false as soon as it is
 * clear that no pop-up comes, or true when the player has answered, whatever the answer.
 */
#include "game/online/Rate/RateChecker.h"

#include "game/Ads/Core/AdManager.h"
#include "game/foundation/core/Trace.h"
#include "game/online/Rate/RateEvents.h"
#include "game/online/Rate/RateManager_Template.h"
#include "game/online/RemoteConfig/RemoteConfigManager.h"
#include "game/progression/GameFlow/GameFlow.h"
#include "game/table/PokerBot.h"
#include "game/toolkit/PopUps/PopUp_Template.h"
#include "platform/Device.h"

namespace game {
namespace {

using Choice = Profile::SmallPopupResponseEnum;

std::vector<int>& RateLevelWasShown() {
    return Profile::instance()->LevelsRateWasShown;
}

// With levels 5 and 10 configured and 5 already shown, 5 is refused and 10 is due.
bool IsDue(int level) {
    return std::ranges::count(RateLevelWasShown(), level) == 0 &&
           std::ranges::count(RemoteConfigManager::GamePlaySettings()->LevelsToShowRate(), level) > 0;
}

Choice ChoiceOf(PopUpResponse response) {
    if (response == PopUpResponse::Ok || response == PopUpResponse::Yes) return Choice::Yes;
    return response == PopUpResponse::No ? Choice::No : Choice::Cancel;
}

void TakeAnswer(PopUpResponse response) {
    GEvent_Game_Rate event;
    event.Choice = ChoiceOf(response);
    if (event.Choice == Choice::Yes) RateManager_Template::i()->Rate();
    event.FireEvent();
}

}  // namespace

void RateChecker::Initialize(const GEvent_GC_InitializeSatellites& info) {
    GC_Satellite::Initialize(info);
    instance = this;
}

void RateChecker::CheckRatePopup(GCCheckParameters pa) {
    if (PokerBot::PokerBotIsACTIVE) return pa.Report(false);
    if (instance) return instance->_CheckRatePopup(pa);
    Trace::LogWarning("RateChecker: Instance not found");
    pa.Report(false);
}

bool RateChecker::MayAsk() {
    const RateManager_Template* manager = RateManager_Template::i();
    // The session is tested here because the last condition dereferences it.
    return platform::Get<platform::Device>().InternetReachable() && currentSession() &&
           !Profile::instance()->RatePopUpSeen && manager && manager->HasSettings() &&
           !currentSession()->RatePopUpOnThisLevel;
}

void RateChecker::_CheckRatePopup(const GCCheckParameters& pa) {
    if (!MayAsk()) return pa.Report(false);
    const int nextLevel = GameFlow::i()->CalculateGoToParameters({}).LevelToGoTo;
    if (!IsDue(nextLevel)) return pa.Report(false);

    const std::string& preset = RateManager_Template::i()->SecondPopUp_PresetAlias_Android();
    // The request is captured by copy, since the answer can come after this function has returned
    // and its reference has ended.
    const bool shown = PopUp_Template::ShowPopUp(preset, [pa](PopUpResponse response) {
        TakeAnswer(response);
        pa.Report(true);
    });
    if (!shown) return pa.Report(false);
    AdManager::Banner_Hide();
    currentSession()->RatePopUpOnThisLevel = true;
    // Recorded only once the pop-up is shown, so a failed attempt leaves the level due.
    RateLevelWasShown().push_back(nextLevel);
}

}  // namespace game
