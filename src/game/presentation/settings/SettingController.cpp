/*
 * Runs the settings pop-up from opening to closing. InitializePopUp fetches the profile,
 * subscribes to outside changes, draws everything and banks the switches' values; a click then
 * writes to the profile and redraws. Settings() is the one table from which drawing, banking and
 * reporting all read, so a switch has the same name, place and value in each. ClosePopUp shuts off
 * input and leads through the exit animation to FinishClosing, which reports the differences from
 * the banked values.
 */
#include "game/presentation/settings/SettingController.h"

#include "engine/ui/Text.h"
#include "game/Ads/Core/AdManager.h"
#include "game/economy/IAPs/IAPManager_Template.h"
#include "game/foundation/core/Profile.h"
#include "game/online/services/Share.h"
#include "game/presentation/SoundFrameWork/SoundSystem.h"
#include "game/presentation/TavloLocalization/Localization.h"
#include "game/presentation/settings/LanguageNames.h"
#include "game/presentation/settings/SettingsButton_SelectBack.h"
#include "game/presentation/settings/SettingsCommands.h"
#include "game/presentation/settings/SettingsEvents.h"
#include "game/presentation/settings/Settings_Button.h"
#include "game/progression/GameFlow/GameFlow_Template.h"
#include "game/toolkit/ui/ResolutionChecker.h"
#include "game/toolkit/ui/Template_Animation_UIPanel.h"

namespace game {

using SettingsCommands::ShowAll;

void SettingController::InitializePopUp() {
    profile = GameFlow_Template::i()->Profile;
    interactable = false;
    AdManager::IntCheck_SetScene("SETTINGS", true);
    animator->StartEnterAnimation([this] { interactable = true; });
    // The banner's state has to be read before hiding it, because FinishClosing brings it back
    // only if it was up.
    wasBanner = AdManager::Banner_Shown();
    AdManager::Banner_Hide();
    ResolutionChecker::OnOrientationChanged.AddUnique(this, &SettingController::ShowLayout);
    Localization::OnLanguageChange.AddUnique(this, &SettingController::ShowLanguage);
    GEvent_IAPS_PurchaseStatus::RegisterListener(this, &SettingController::HideNoAdsOnceOwned);
    UpdateUI();
    // ReportChanges compares by index, so both must use the order of Settings(). A switch turned
    // off and on again counts as unchanged.
    std::ranges::transform(Settings(), bank_.begin(), &Setting::Value);
}

void SettingController::OnDisable() {
    // The subscriptions made in InitializePopUp hold `this`, so each of the three has its
    // counterpart here.
    ResolutionChecker::OnOrientationChanged.RemoveAll(this);
    Localization::OnLanguageChange.RemoveAll(this);
    GEvent_IAPS_PurchaseStatus::UnregisterAll(this);
}

std::array<SettingController::Setting, SettingController::kSettings> SettingController::Settings() const {
    const SoundSystem* sounds = SoundSystem::i();
    // The running sound system has precedence over the profile. Any volume above 0 counts as on:
    // 0.3 shows as on, and switching off and on again makes it 1.
    const float volume = sounds ? sounds->MasterSoundVolume() : profile->Settings.MasterSoundVolume();
    using Self = SettingController;
    // Each entry refers to this controller's own button lists, so the array must not outlive it.
    return {
        {{"Sound", Sounds_Button, &Self::SoundsClicked, volume > 0},
         {"AutoComplete", Auto_Complete_Button, &Self::Auto_CompleteClicked, profile->autoCompleteActive()},
         {"Gesture", Gestures_Button, &Self::GesturesClicked, profile->GestureActive},
         {"Time", Time_Button, &Self::TimeClicked, profile->timeActive},
         {"Notifications", Notifications_Button, &Self::NotsClicked, profile->Settings.UseNotifications}}};
}

void SettingController::UpdateUI() {
    ShowAll(RestorePurchaseObj, false);
    ShowAll(NoAdsObj, SettingsCommands::NoAdsAvailable(*profile));
    ShowAll(SoundObj, true);
    ShowLanguage();
    ShowSwitches();
    ShowLayout();
}

void SettingController::ShowSwitches() {
    for (const Setting& setting : Settings()) {
        for (Settings_Button* button : setting.Buttons) {
            // Every button of a setting gets the current value again, which keeps the twins in the
            // two layouts in step after a click on one of them.
            button->Init(setting.Value, std::bind_front(setting.Clicked, this));
        }
    }
}

void SettingController::ShowLanguage() {
    // A language without an entry in OwnName leaves the label blank.
    for (Text* label : CurrentLanguageText) label->Content = OwnName(Localization::SelectedLanguage());
}

void SettingController::ShowLayout() {
    const bool portrait = ResolutionChecker::ScreenOrientation == Orientation::Portrait;
    if (UIPortraitGO) UIPortraitGO->SetActive(portrait);
    if (UILandscapeGO) UILandscapeGO->SetActive(!portrait);
    // This must follow the switch of layout, as the rows count only siblings that are active in
    // the hierarchy.
    SettingsButton_SelectBack::SelectInstances();
}

void SettingController::HideNoAdsOnceOwned() {
    // The profile decides, not the event: a purchase status that leaves NoAds unset changes
    // nothing, and this never brings the offer back.
    if (profile->NoAds) ShowAll(NoAdsObj, false);
}

void SettingController::SoundsClicked(bool active) {
    if (!interactable) return;
    profile->Settings.SetMasterSoundVolume(active ? 1 : 0);
    // Settings() prefers the sound system's volume, so with the profile alone updated the redraw
    // would show the old state.
    if (SoundSystem* sounds = SoundSystem::i()) sounds->SetMasterSoundVolume(active ? 1 : 0);
    ShowSwitches();
}

void SettingController::Auto_CompleteClicked(bool active) {
    if (!interactable) return;
    // The profile takes this value through a setter, so Switch, which writes through a reference,
    // cannot serve here.
    profile->SetAutoCompleteActive(active);
    ShowSwitches();
}

void SettingController::GesturesClicked(bool active) {
    Switch(profile->GestureActive, active);
}

void SettingController::TimeClicked(bool active) {
    Switch(profile->timeActive, active);
}

void SettingController::NotsClicked(bool active) {
    Switch(profile->Settings.UseNotifications, active);
}

void SettingController::Switch(bool& setting, bool active) {
    if (!interactable) return;
    // The reference points straight into the profile, so the value must be written before
    // ShowSwitches reads it back.
    setting = active;
    ShowSwitches();
}

void SettingController::ChangeLanguage(bool forward) {
    const auto current = std::ranges::find(PossibleLanguages, Localization::SelectedLanguage());
    // This also stops on an empty list, before the division by its size.
    if (!interactable || current == PossibleLanguages.end()) return;
    const auto count = std::ssize(PossibleLanguages);
    // Going back adds count - 1 instead of taking off 1, so the sum cannot turn negative. Of 3
    // languages, going back from 0 gives (0 + 2) % 3 = 2, and going forward from 2 gives 3 % 3 =
    // 0.
    const auto next = (current - PossibleLanguages.begin() + (forward ? 1 : count - 1)) % count;
    // The labels are not redrawn here; ShowLanguage is subscribed to the change of language.
    SettingsCommands::ChooseLanguage(*profile, PossibleLanguages[next]);
}

void SettingController::BuyNoAds() {
    auto* store = IAPManager_Template::i();
    if (interactable && store && !profile->NoAds) store->Purchase(SettingsCommands::NoAdsKey(*profile));
}

void SettingController::RestorePurchases() {
    if (interactable) SettingsCommands::RestorePurchases();
}

void SettingController::PrivacyGDPR() {
    if (interactable) SettingsCommands::AskForConsent();
}

void SettingController::ShareURL() {
    if (interactable) Share::ShareFromSettings();
}

void SettingController::Gestures_Info() {
    if (interactable) SettingsCommands::ShowGestures();
}

void SettingController::ClosePopUp() {
    // Clears the flag and tests its old value in one step, so a second call does nothing, nor does
    // one made before the enter animation has ended.
    if (!std::exchange(interactable, false)) return;
    AdManager::SetIntCheckToLastScene();
    CloseClicked.Raise();
    // The steps are chained through callbacks: the exit animation starts from the interstitial's
    // callback, and FinishClosing runs from the animation's.
    WaitInterstitial([this] { animator->StartExitAnimation([this] { FinishClosing(); }); });
}

void SettingController::FinishClosing() {
    if (wasBanner) AdManager::Banner_Show(false);
    ReportChanges();
    AfterClose.Raise();
    // Comes last, so that the reports and the listeners of AfterClose run before the screen is
    // switched off.
    Owner().SetActive(false);
}

void SettingController::ReportChanges() const {
    const auto settings = Settings();
    for (std::size_t index = 0; index < kSettings; ++index) {
        // One event goes out for each switch that differs from its banked value, carrying the new
        // state.
        if (settings[index].Value == bank_[index]) continue;
        GEvent_Settings_SettingChanged change;
        change.SettingName = settings[index].Name;
        change.Active = settings[index].Value;
        change.FireEvent();
    }
}

}  // namespace game
