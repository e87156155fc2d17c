/*
 * Shows the hint and undo panel as locked or unlocked and routes its buttons to the help itself or
 * to the unlock pop-up. The state lives in the session's HintPanelActive, not in the panel, so the
 * panels of both orientations agree. Check copies that state to the backgrounds and the height.
 */
#include "game/table/hud/NewAdsButtonPanel.h"

#include "engine/ui/Layout.h"
#include "game/Ads/Modules/UnlockAdPanelPopUp.h"
#include "game/online/RemoteConfig/RemoteConfigManager.h"
#include "game/presentation/SoundFrameWork/SoundSystem.h"
#include "game/progression/GameFlow/LevelSession.h"
#include "game/table/GameController.h"
#include "game/table/QueueController.h"
#include "game/toolkit/PopUps/PopUp.h"

namespace game {

void NewAdsButtonPanel::OnEnable() {
    // Each orientation has its own panel, so the one that hears the answer may not be the one that asked.
    UnlockAdPanelPopUp::OnCloseClicked.AddUnique(this, &NewAdsButtonPanel::unlockPanelClosed_Listener);
    Check();
}

void NewAdsButtonPanel::OnDisable() {
    GC_Satellite::OnDisable();
    UnlockAdPanelPopUp::OnCloseClicked.RemoveAll(this);
}

void NewAdsButtonPanel::Check() {
    using enum RemoteConfig::AdPanelBehaviourEnum;
    const auto behaviour = RemoteConfigManager::GamePlaySettings()->AdPanelBehaviour();
    // A reference into the session: the next line stores the unlock there, and can set the flag
    // but not clear it.
    bool& unlocked = currentSession()->HintPanelActive;
    unlocked |= behaviour == AlwaysActive;
    // Under any other behaviour a panel not yet unlocked keeps the look it has.
    if (unlocked || behaviour == LockedBehindAd) ShowLocked(!unlocked);
}

void NewAdsButtonPanel::ShowLocked(bool locked) {
    BG_NoAd->SetActive(!locked);
    BG_Ad->SetActive(locked);
    myLE->Height = locked ? height_Ad : height_NoAd;
}

void NewAdsButtonPanel::Hint() {
    Use([this] { GC()->Hint(); });
}

void NewAdsButtonPanel::Undo() {
    Use([] { QueueController::i()->UnDo(); });
}

void NewAdsButtonPanel::Use(const Action& help) {
    if (GameController::RunningAnimation()) return;
    currentSession()->HintPanelActive ? help() : LaunchUnlockPanelAdPopup();
}

void NewAdsButtonPanel::LaunchUnlockPanelAdPopup() {
    SoundSystem::Play("click");
    PopUp::ShowAdvancedPopUp("UnlockAdPanelPopUp");
}

void NewAdsButtonPanel::unlockPanelClosed_Listener(bool wasAd) {
    // Closing the pop-up without an ad leaves the lock as it was.
    if (!wasAd) return;
    currentSession()->HintPanelActive = true;
    Check();
}

}  // namespace game
