/*
 * Keeps the portrait and landscape layouts in step with the screen, the clock and the profile's
 * timer setting, and answers the buttons. Enabling applies the current state at once and then
 * subscribes to changes. The button handlers either flip a value in the profile or open a pop-up.
 * Where a pop-up needs work after it closes, the handler adds a listener that removes itself when
 * it runs.
 */
#include "game/table/hud/InGameUIController.h"

#include "engine/ui/Text.h"
#include "game/Ads/Core/AdManager.h"
#include "game/Ads/Core/ZorvanGDPRManager.h"
#include "game/foundation/core/Extensions.h"
#include "game/presentation/SoundFrameWork/SoundSystem.h"
#include "game/presentation/settings/SettingController.h"
#include "game/presentation/settings/SettingsPanelController.h"
#include "game/table/GameController.h"
#include "game/table/GameControllerEvents.h"
#include "game/table/popups/GestureTutorialPopUp.h"
#include "game/toolkit/PopUps/PopUp.h"
#include "game/toolkit/ui/ResolutionChecker.h"

namespace game {

void InGameUIController::OnEnable() {
    ApplyTimerSetting();
    ResolutionChecker::OnOrientationChanged.Add(this, &InGameUIController::OrientationChanged);
    // Applies the present orientation directly instead of waiting for the signal to report a
    // change.
    ShowLayout(ResolutionChecker::ScreenOrientation);
    GEvent_Game_OnTimerUpdate::RegisterListener(this, &InGameUIController::ShowTime);
    // The timer setting may have been changed in the settings, so it is read again when they
    // close.
    SettingController::CloseClicked.Add(this, &InGameUIController::ApplyTimerSetting);
}

void InGameUIController::OnDisable() {
    ResolutionChecker::OnOrientationChanged.RemoveAll(this);
    UnregisterFrom<GEvent_Game_OnTimerUpdate>(this);
    SettingController::CloseClicked.RemoveAll(this);
    // Added by Gestures_Info rather than OnEnable, and still registered if the display is disabled
    // while the tutorial is open.
    GestureTutorialPopUp::OnClose.RemoveAll(this);
}

void InGameUIController::ApplyTimerSetting() {
    for (Object* display : {PortraitTimeGO, LandscapeTimeGO}) {
        if (display) display->SetActive(Profile::instance()->timeActive);
    }
}

void InGameUIController::ShowLayout(Orientation orientation) {
    UIPortraitGO->SetActive(orientation == Orientation::Portrait);
    UILandscapeGO->SetActive(orientation == Orientation::Landscape);
}

void InGameUIController::OrientationChanged(Orientation orientation) {
    ShowLayout(orientation);
    OnOrientationWasChanged.Raise();
}

void InGameUIController::ShowTime(const GEvent_Game_OnTimerUpdate& event) {
    // Writes the hidden layout's label too, so the time is already right when the screen turns.
    for (Text* label : {PortraitTimeText, LandscapeTimeText}) {
        if (label) label->Content = Extensions::ToString_MinutesToSeconds_digitalFormat(event.Span);
    }
}

void InGameUIController::OpenMenu() {
    if (GameController::RunningAnimation()) return;
    PopUp::ShowAdvancedPopUp(PopUp::SETTINGS_ADV_POPUP);
    SettingsPanelController::OnClose.AddUnique(this, &InGameUIController::SettingsClosed);
}

void InGameUIController::SettingsClosed() {
    SettingsPanelController::OnClose.RemoveAll(this);
    AdManager::Banner_Show(false);
}

void InGameUIController::OpenBGSelectorPopup() {
    if (!GameController::RunningAnimation()) PopUp::ShowAdvancedPopUp(PopUp::BG_SELECTOR_POPUP);
}

void InGameUIController::SoundClick() {
    PlayerConfig& settings = Profile::instance()->Settings;
    // The sound volume alone decides for both: sound 0.3 with music 0 gives 0 and 0, and the next
    // click gives 1 and 1. Earlier partial volumes are not restored.
    const float volume = settings.MasterSoundVolume() > 0 ? 0 : 1;
    settings.SetMasterSoundVolume(volume);
    settings.SetMasterMusicVolume(volume);
    // The settings above are stored even when there is no sound system to pass the volumes to.
    if (auto* sound = SoundSystem::i()) sound->InitializeVolumes(volume, volume);
}

void InGameUIController::GesturesActiveClick() {
    Profile& profile = *Profile::instance();
    profile.GestureActive = !profile.GestureActive;
}

void InGameUIController::AutoCompleteClick() {
    Profile& profile = *Profile::instance();
    profile.SetAutoCompleteActive(!profile.autoCompleteActive());
}

void InGameUIController::GDPR_Click() {
    if (!AdManager::i()) return;
    AdManager::Banner_Hide();
    // The callback ignores its argument, so the banner call follows whichever answer comes back.
    ZorvanGDPRManager::UpdateGDPR([](bool) { AdManager::Banner_Show(false); });
}

void InGameUIController::Gestures_Info() {
    AdManager::Banner_Hide();
    PopUp::ShowAdvancedPopUp(GestureTutorialPopUp::kAlias);
    GestureTutorialPopUp::OnClose.AddUnique(this, &InGameUIController::GesturesClosed);
}

void InGameUIController::GesturesClosed() {
    GestureTutorialPopUp::OnClose.RemoveAll(this);
    AdManager::Banner_Show(false);
}

}  // namespace game
