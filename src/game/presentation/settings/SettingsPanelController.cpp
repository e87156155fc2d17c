/*
 * Runs a settings panel in which some changes wait and others apply at once. The language and the
 * values set through SetPending are held in fields and marked by LangChanged or Changed, until
 * CommitChanges writes them: right away with autoCommit, else after the exit animation. Sound and
 * auto-complete clicks go to the profile directly. A purchase runs from Button_NoAds over
 * RequestPurchase to EndPurchase, and Active stays false meanwhile, which blocks the handlers that
 * test it.
 */
#include "game/presentation/settings/SettingsPanelController.h"

#include "game/Ads/Core/EuUserCheck.h"
#include "game/economy/IAPs/IAPManager_Template.h"
#include "game/foundation/core/Profile.h"
#include "game/foundation/core/Trace.h"
#include "game/presentation/SoundFrameWork/SoundSystem.h"
#include "game/presentation/TavloLocalization/Localization.h"
#include "game/presentation/settings/SettingsCommands.h"
#include "game/presentation/settings/TickController.h"
#include "game/progression/GameFlow/GameFlow_Template.h"
#include "game/progression/GameFlow/LevelSession.h"

namespace game {
namespace {

constexpr float kAudibleVolume = 0.5f;
constexpr float kUnchosenAlpha = 0.75f;
/// Lets the button spring back before the store's sheet holds the game.
constexpr float kPurchaseDelay = 0.15f;

void SetTick(TickController* tick, bool active, bool instant) {
    if (tick && tick->Owner().ActiveInHierarchy()) tick->SetTo(active, instant);
}

void Highlight(const SettignsLanguageDictionary_CanvasGroup& groups, DeviceLanguage chosen, float others) {
    // If the language has no group here, all groups keep their alpha instead of being dimmed
    // together.
    if (!groups.ContainsKey(chosen)) return;
    for (const auto& [language, group] : groups) {
        SettingsPanelController::ImageToAlpha(*group, language == chosen ? 1 : others);
    }
}

}  // namespace

void SettingsPanelController::Initialize() {
    Active = Changed = LangChanged = false;
    tempLang = Localization::SelectedLanguage();
    profile = GameFlow_Template::i()->Profile;
    SoundObject->SetActive(true);

    // Volumes are rounded to on or off: 0.5 and above is on, anything lower is off.
    tempSound = profile->Settings.MasterSoundVolume() >= kAudibleVolume;
    tempMusic = profile->Settings.MasterMusicVolume() >= kAudibleVolume;
    tempNot = profile->Settings.UseNotifications;
    // Writes the rounded values back, so 0.3 becomes 0 and 0.7 becomes 1 in the profile.
    // SoundClick can then tell on from off by comparing with 0.
    StoreVolumes();

    SelectLanguageUI(tempLang);
    SetTick(ACController, profile->autoCompleteActive(), true);
    SetTick(SoundController, tempSound, true);
    ChangeNoAdsUI(SettingsCommands::NoAdsAvailable(*profile));
    Restore_Purchases_GO->SetActive(false);
    Privacy_GO->SetActive(EuUserCheck::isEuUser());
}

void SettingsPanelController::ClosePopUp() {
    // A second call does nothing, nor does one during a purchase, when Active is false as well.
    if (!std::exchange(Active, false)) return;
    UI_Animator->StartExitAnimation([this] {
        // The changes are written before OnClose is raised, so its listeners find the profile up
        // to date.
        CommitChanges();
        OnClose.Raise();
        Owner().SetActive(false);
    });
}

void SettingsPanelController::CommitChanges() {
    if (LangChanged) {
        if (discardSession) DiscardRunningLevel();
        SettingsCommands::ChooseLanguage(*profile, tempLang);
    }
    if (Changed) {
        StoreVolumes();
        profile->Settings.UseNotifications = tempNot;
        ApplyVolumes();
    }
}

void SettingsPanelController::DiscardRunningLevel() const {
    auto* flow = GameFlow_Template::i();
    if (!flow) return;
    // Set before the discard, so the session already carries the mark when SessionDiscard runs.
    flow->CurrentSession->PlayerCannotWin = true;
    flow->SessionDiscard(flow->GB_SaveAbortedLevelsOnHistory());
}

void SettingsPanelController::StoreVolumes() {
    profile->Settings.SetMasterSoundVolume(tempSound ? 1 : 0);
    profile->Settings.SetMasterMusicVolume(tempMusic ? 1 : 0);
}

void SettingsPanelController::ApplyVolumes() const {
    if (SoundSystem* sounds = SoundSystem::i()) {
        sounds->InitializeVolumes(profile->Settings.MasterSoundVolume(),
                                  profile->Settings.MasterMusicVolume());
    }
}

void SettingsPanelController::SoundClick() {
    if (!Active) return;
    // One click switches sound and music together, led by the sound volume in the profile: from 1
    // both go to 0, from 0 both go to 1, even if the music was in the other state.
    tempSound = tempMusic = profile->Settings.MasterSoundVolume() <= 0;
    // Must come before ApplyVolumes, which reads the volumes from the profile. Changed is not
    // needed, as nothing is left pending.
    StoreVolumes();
    ApplyVolumes();
    SetTick(SoundController, tempSound, false);
}

void SettingsPanelController::AutoCompleteClick() {
    if (!Active) return;
    profile->SetAutoCompleteActive(!profile->autoCompleteActive());
    SetTick(ACController, profile->autoCompleteActive(), false);
}

void SettingsPanelController::SetPending(bool& pending, bool value) {
    // Setting the value a field already has neither marks a change nor triggers a commit.
    if (!Active || pending == value) return;
    pending = value;
    Changed = true;
    if (autoCommit) CommitChanges();
}

void SettingsPanelController::Button_ChangeLanguage(const std::string& name) {
    if (!Active) return;
    const DeviceLanguage language = Localization::StringToLanguage(name);
    // Stores the new language and compares the old one with it, so choosing the current one again
    // does nothing. Going from English to French and back still leaves LangChanged set.
    if (std::exchange(tempLang, language) == language) return;
    LangChanged = true;
    SelectLanguageUI(language);
    if (autoCommit) CommitChanges();
}

void SettingsPanelController::SelectLanguageUI(DeviceLanguage language) {
    // In this set the languages not chosen are dimmed to 0.75; in the next they vanish, leaving
    // only the chosen one's group visible.
    Highlight(lang_Dict, language, kUnchosenAlpha);
    Highlight(langBlue_Dict, language, 0);
}

void SettingsPanelController::ChangeNoAdsUI(bool shown) {
    SettingsCommands::ShowAll(NoAdsGOs, shown);
}

void SettingsPanelController::Button_NoAds() {
    if (!Active) return;
    if (!profile->NoAds) {
        // Keeps a second tap from starting another purchase during the delay or while the store's
        // answer is awaited.
        Active = false;
        // The key is fixed at the tap, so a sale that ends within the delay does not change the
        // product requested.
        After(kPurchaseDelay, [this, key = SettingsCommands::NoAdsKey(*profile)] { RequestPurchase(key); });
    } else if (autoCommit) {
        CommitChanges();
    }
}

void SettingsPanelController::RequestPurchase(const std::string& key) {
    auto* store = IAPManager_Template::i();
    if (!store || !store->KeyExists(key)) {
        Trace::LogWarning("Settings Panel: " + key + " IAP does not Exist. CHECK MARKET_ITEMS!");
        // Without this the panel would stay locked, since ClosePopUp needs Active too.
        Active = true;
        return;
    }
    // The listener and the time limit are in place before Purchase is called, so an answer that
    // arrives during the call is not missed.
    GEvent_IAPS_PurchaseStatus::RegisterListener(this, &SettingsPanelController::PurchaseStatusChanged);
    purchaseTimeOut_ = After(kPurchaseTimeOut, [this] { EndPurchase(false); });
    // A refused request gets no answer.
    if (store->Purchase(key) != IAPManager_Template::PurchaseResponse::IapPurchaseRequestSent)
        EndPurchase(false);
}

void SettingsPanelController::PurchaseStatusChanged(const GEvent_IAPS_PurchaseStatus& status) {
    using enum GEvent_IAPS_PurchaseStatus::PurchaseStatusEnum;
    // Started only tells of progress; any other state ends the wait. If the profile already has
    // NoAds, the purchase counts as made even when the state is not Completed.
    if (status.State != Started) EndPurchase(status.State == Completed || profile->NoAds);
}

void SettingsPanelController::EndPurchase(bool bought) {
    // An answer and the time limit both lead here, so whichever comes first must cancel the other.
    // A timer left running would later call EndPurchase(false) and show the offer again after a
    // successful purchase.
    StopAwaitingPurchase();
    Active = true;
    ChangeNoAdsUI(!bought);
    if (!bought) return;
    Changed = true;
    if (autoCommit) CommitChanges();
}

void SettingsPanelController::StopAwaitingPurchase() {
    GEvent_IAPS_PurchaseStatus::UnregisterAll(this);
    purchaseTimeOut_.Stop();
}

void SettingsPanelController::RestorePurchases() {
    SettingsCommands::RestorePurchases();
}

void SettingsPanelController::UpdateGDPR() {
    SettingsCommands::AskForConsent();
}

void SettingsPanelController::Gestures_Info() {
    SettingsCommands::ShowGestures();
}

}  // namespace game
