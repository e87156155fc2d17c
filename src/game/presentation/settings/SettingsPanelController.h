#pragma once

#include "game/foundation/core/SerializableDictionary.h"
#include "game/presentation/TavloLocalization/DeviceLanguage.h"
#include "game/presentation/settings/SettingsPanelController_Template.h"

namespace game {

class Profile;
class TickController;
struct GEvent_IAPS_PurchaseStatus;

using SettignsLanguageDictionary_CanvasGroup = SerializableDictionary<DeviceLanguage, Ref<CanvasGroup>>;

/// The settings screen that keeps music, notifications and the language pending until it commits them, at
/// the latest when it closes, and that sees the no-ads purchase through itself. It changes the profile in
/// memory.
class SettingsPanelController : public SettingsPanelController_Template {
public:
    /// Seconds of game time for which it waits for the store's answer, taking no input.
    static constexpr float kPurchaseTimeOut = 60;

    static inline Signal<> OnClose;

    /// Commits every change at once.
    bool autoCommit = true;
    /// A change of language ends the running level.
    bool discardSession = true;

    Ref<Object> SoundObject, Restore_Purchases_GO, Privacy_GO;
    Ref<TickController> SoundController, ACController;
    std::vector<Ref<Object>> NoAdsGOs;
    /// The language buttons, dimmed unless chosen, and their highlights, hidden unless chosen.
    SettignsLanguageDictionary_CanvasGroup lang_Dict, langBlue_Dict;

    void ClosePopUp() override;
    void CommitChanges();

    /// Switches both sounds and music.
    void SoundClick();
    void AutoCompleteClick();
    void Button_Music(bool on) { SetPending(tempMusic, on); }
    void Button_Not(bool on) { SetPending(tempNot, on); }
    /// Takes a language's name or code.
    void Button_ChangeLanguage(const std::string& name);
    void Button_NoAds();
    void RestorePurchases();
    void UpdateGDPR();
    void Gestures_Info();

protected:
    void Initialize() override;
    void OnDisable() override { StopAwaitingPurchase(); }

private:
    void SetPending(bool& pending, bool value);
    void StoreVolumes();
    void ApplyVolumes() const;
    void DiscardRunningLevel() const;
    void SelectLanguageUI(DeviceLanguage language);
    void ChangeNoAdsUI(bool shown);
    void RequestPurchase(const std::string& key);
    void PurchaseStatusChanged(const GEvent_IAPS_PurchaseStatus& status);
    void EndPurchase(bool bought);
    void StopAwaitingPurchase();

    std::shared_ptr<Profile> profile;
    bool Changed = false, LangChanged = false;
    bool tempSound = false, tempMusic = false, tempNot = false;
    DeviceLanguage tempLang = DeviceLanguage::English;
    RoutineHandle purchaseTimeOut_;
};

}  // namespace game
