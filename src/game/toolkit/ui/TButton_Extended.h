#pragma once

#include "engine/ui/Pointer.h"
#include "game/Prelude.h"

namespace game {

class TButton;

/// The companion of the `TButton` on its object. Its click needs a press and a release on this button,
/// while no other button holds a press, and comes in the frame of the release.
class TButton_Extended : public Component, public PointerHandler {
public:
    /// The companion that holds the press, and the one under the pointer.
    static inline Ref<TButton_Extended> ClickedInstance, OverInstance;

    /// The press survives the pointer leaving the button and coming back.
    bool CanGoOut = true;
    /// The animation events also fire while the button is not interactable.
    bool AnimsWhenDisabled = true;
    Signal<> OnClick;
    /// The button should look pressed, and no longer so.
    Signal<> OnAnimDown, OnAnimUp;
    /// In place of `OnClick` while the button is not interactable.
    Signal<> OnClick_Disabled;

    /// Null when the object has none.
    TButton* ButtonInstance();

    /// The press in progress will end without a click.
    static void CancelClick();
    /// Makes every change of scene forget the press. Called once, when the app loads.
    static void AttachToInitialization();

    void OnPointerEnter(const PointerData&) override;
    void OnPointerExit(const PointerData&) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;
    void OnAppFocus(bool focused) override;

private:
    friend class TButton_Extended_instanceNuller;

    static void ClearInstances();
    void Down_Listener();
    void Up_Listener();
    void FireEvent();
    void AnimDown();
    void AnimUp();
    bool Animates();
    void LetGo();

    Ref<TButton> button_;
    bool clickAvailable_ = false;
};

/// While enabled, makes every change of scene forget the press.
class TButton_Extended_instanceNuller : public Component {
protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace game
