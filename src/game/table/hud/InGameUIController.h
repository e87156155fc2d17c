#pragma once

#include "game/foundation/core/Singleton.h"
#include "game/toolkit/ui/Orientation.h"

namespace engine {
class Text;
}

namespace game {

class InGameUIController;
struct GEvent_Game_OnTimerUpdate;

using InGameUIController_Template = SingletonNonPersistant<InGameUIController>;

/// The table's heads-up display: it shows the layout of the screen's orientation and the time, and serves the
/// buttons.
class InGameUIController : public InGameUIController_Template {
public:
    /// Raised once the layouts have been switched for a change of the screen.
    static inline Signal<> OnOrientationWasChanged;

    Ref<Object> UIPortraitGO, UILandscapeGO;
    /// Optional. Shown by the profile's timer setting.
    Ref<Object> PortraitTimeGO, LandscapeTimeGO;
    Ref<Text> PortraitTimeText, LandscapeTimeText;

    /// The display has no menu of its own: `OpenMenu` shows the settings pop-up.
    static bool InMenu() { return false; }

    // These two do nothing while the cards animate.
    void OpenMenu();
    void OpenBGSelectorPopup();

    /// Mutes sound and music together, or sets both to full volume.
    void SoundClick();
    void GesturesActiveClick();
    void AutoCompleteClick();
    /// Asks for the player's consent again.
    void GDPR_Click();
    void Gestures_Info();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void ApplyTimerSetting();
    void ShowLayout(Orientation orientation);
    void OrientationChanged(Orientation orientation);
    void ShowTime(const GEvent_Game_OnTimerUpdate& event);
    void SettingsClosed();
    void GesturesClosed();
};

}  // namespace game
