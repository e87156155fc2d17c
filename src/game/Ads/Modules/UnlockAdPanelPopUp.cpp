/*
 * Wraps a RewardPanel in a pop-up that offers only the ad. Opening starts the offer but blocks
 * presses until the enter animation ends. The panel's answer comes back through
 * RewardPanelInteracted, which reports a watched ad and closes the pop-up; closing raises one
 * signal at once and the other after the exit animation.
 */
#include "game/Ads/Modules/UnlockAdPanelPopUp.h"

#include "game/Ads/Modules/RewardPanel.h"
#include "game/Ads/Modules/RewardPanelEvents.h"
#include "game/foundation/core/Profile.h"
#include "game/toolkit/ui/Template_Animation_UIPanel.h"

namespace game {
namespace {

constexpr const char* kOrigin = "AdPanel";

}  // namespace

bool UnlockAdPanelPopUp::Active() const {
    return rewardPanel->Active;
}

void UnlockAdPanelPopUp::SetActive(bool active) {
    rewardPanel->Active = active;
}

void UnlockAdPanelPopUp::InitializePopUp() {
    adShown = closing_ = false;
    OnClose.Clear();
    rewardPanel->Initialize(1, std::bind_front(&UnlockAdPanelPopUp::RewardPanelInteracted, this), kOrigin,
                            {});
    // Follows Initialize, which leaves the panel's Active as it was.
    SetActive(false);
    UIAnimPanel->StartEnterAnimation([this] { SetActive(true); });
}

void UnlockAdPanelPopUp::RewardPanelInteracted(int /*amount*/, bool ad) {
    adShown = ad;
    if (ad) {
        GEvent_RewardedFinished finished;
        finished.Origin = kOrigin;
        finished.Mode = Profile::instance()->DrawMode;
        finished.Difficulty = Profile::instance()->DiffMode;
        finished.FireEvent();
    }
    ClosePopUp();
}

void UnlockAdPanelPopUp::ClosePopUp() {
    // The panel clears its ad flag before it answers, so the close from RewardPanelInteracted
    // passes. A close refused because of the ad leaves closing_ unset, and a later one can still
    // succeed.
    if (rewardPanel->AdUnderWay() || std::exchange(closing_, true)) return;
    // An ad that arrives from now on would unlock nothing.
    rewardPanel->UnSubscribe();
    OnCloseClicked.Raise(adShown);
    UIAnimPanel->StartExitAnimation([this] {
        OnClose.RaiseAndClear(adShown);
        Owner().SetActive(false);
    });
}

}  // namespace game
