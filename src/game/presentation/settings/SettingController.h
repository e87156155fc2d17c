#pragma once

#include <array>

#include "game/foundation/core/Singleton.h"
#include "game/presentation/TavloLocalization/DeviceLanguage.h"
#include "game/toolkit/PopUps/AdvancedPopUp.h"

namespace engine {
class Text;
}

namespace game {

class Profile;
class Settings_Button;
class Template_Animation_UIPanel;

/// The settings screen that applies every change at once. It changes the profile in memory, and takes input
/// only between its two animations.
class SettingController : public AdvancedPopUp, public Instance<SettingController> {
public:
    using Switches = std::vector<Ref<Settings_Button>>;

    /// Raised when closing starts, and when it ends.
    static inline Signal<> CloseClicked, AfterClose;

    /// For a template with a layout for each orientation; it then has each control twice.
    Ref<Object> UIPortraitGO, UILandscapeGO;
    Ref<Template_Animation_UIPanel> animator;
    std::vector<Ref<Object>> RestorePurchaseObj, SoundObj, NoAdsObj;
    std::vector<Ref<Text>> CurrentLanguageText;
    /// In cycling order.
    std::vector<DeviceLanguage> PossibleLanguages;
    Switches Sounds_Button, Auto_Complete_Button, Gestures_Button, Time_Button, Notifications_Button;

    void InitializePopUp() override;
    void ClosePopUp() override;

    void SoundsClicked(bool active);
    void Auto_CompleteClicked(bool active);
    void GesturesClicked(bool active);
    void TimeClicked(bool active);
    void NotsClicked(bool active);
    /// Steps through `PossibleLanguages`, round and round. From a language outside them it does nothing.
    void ChangeLanguage(bool forward);

    void BuyNoAds();
    void RestorePurchases();
    void PrivacyGDPR();
    void ShareURL();
    void Gestures_Info();

protected:
    void OnCreate() override { ClaimInstance(this); }
    void OnDisable() override;

private:
    struct Setting {
        const char* Name;
        const Switches& Buttons;
        void (SettingController::*Clicked)(bool);
        bool Value;
    };
    static constexpr std::size_t kSettings = 5;

    /// As they stand now, in the order of reporting.
    std::array<Setting, kSettings> Settings() const;
    void UpdateUI();
    void ShowSwitches();
    void ShowLanguage();
    void ShowLayout();
    void HideNoAdsOnceOwned();
    void Switch(bool& setting, bool active);
    void FinishClosing();
    void ReportChanges() const;

    std::shared_ptr<Profile> profile;
    bool interactable = false;
    bool wasBanner = false;
    /// The settings' values at the opening.
    std::array<bool, kSettings> bank_{};
};

}  // namespace game
