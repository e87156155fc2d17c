#pragma once

#include "engine/animation/Animator.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/toolkit/PopUps/PopUpPreset.h"

namespace game {

/// A pooled standard pop-up, on the root of its template, which stays active. Every part but `MainPanel`
/// is optional. The template's controls call the four `Button` operations.
class PopUpObject : public Component {
public:
    /// A child that is shown exactly while the pop-up is in use.
    Ref<Object> MainPanel;
    /// A click on it is the click outside the dialog.
    Ref<Object> BackgroundPanel;
    Ref<Object> YesNoPanel, OkPanel;
    Ref<Text> _OkText, _YesText, _NoText;
    Ref<Object> _TitlePanel;
    Ref<Text> _TitleText;
    Ref<Object> _ContentPanel;
    /// Each on an object of its own, which is hidden when the preset has nothing for it.
    Ref<Text> _ContentText;
    Ref<Image> _ContentImage;
    /// It should run on real time, since a pop-up may stop game time.
    Ref<engine::Animator> Animator;
    /// True opens and false closes.
    std::string AnimatorControlBool;
    /// With both set, the buttons are locked for as long as these clips last.
    std::string OpeningStateName, ClosingStateName;
    bool ButtonsActive = true;
    /// The preset last shown.
    std::shared_ptr<PopUpPreset> myConfig;

    /// Also true while it closes.
    bool InUse() const;
    /// Shows the preset above the other pop-ups. One without a callback is refused.
    void Show(std::shared_ptr<PopUpPreset> preset);
    /// Closes without an answer.
    void Close();
    /// Hides the dialog at once; the instance stays in its pool.
    void Destroy();

    void ButtonYes();
    void ButtonNo();
    void ButtonOK();
    void ButtonOutside();
    void OnAndroidBackPress();
    /// Delivers the first answer of a show, and no later one.
    void fireResponse(PopUpResponse response);

    void EnableButtons() { ButtonsActive = true; }
    void DisableButtons() { ButtonsActive = false; }
    /// Stops game time, or with `resume` sets it to its normal pace.
    static void StopTime(bool resume);

protected:
    void OnCreate() override;

private:
    void ChoseType();
    void FillTexts(bool translate);
    void GetTimesFromAnimator();
    void StartOpening();
    void Press(PopUpResponse response);
    void Answer(PopUpResponse response);
    bool HasControlBool() const { return Animator && !AnimatorControlBool.empty(); }

    float openingTime_ = 0, closingTime_ = 0;
};

}  // namespace game
