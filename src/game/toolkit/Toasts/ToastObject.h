#pragma once

#include "engine/animation/Animator.h"
#include "engine/ui/Text.h"
#include "game/Prelude.h"

namespace game {

/// A pooled toast, on the root of its template, which stays active.
class ToastObject : public Component {
public:
    /// A child that is shown exactly while the toast is in use. Lines are broken to the reference width of
    /// its `CanvasScaler`, or without one to the screen's.
    Ref<Object> MainPanel;
    Ref<Text> MainText;
    /// The box around the text.
    Ref<LinearLayout> HorizontalLayout;
    /// Seconds of real time; with 0 or less the toast stays until it is closed.
    float MaxDuration = 3;
    /// Optional. Its hide animation must end by calling `AnimationFinished`.
    Ref<Animator> animator;
    /// True shows and false hides.
    std::string AnimControlBool;
    /// The state that a renewal goes back to.
    std::string AnimShownState;
    /// Breaks lines by laying the box out word by word, instead of by measuring characters.
    bool OldCalculations = false;
    /// Runs once, when the toast closes.
    Action OnFinished;

    /// Also true while it hides.
    bool InUse() const;
    void Show(const std::string& text);
    /// Gives a shown toast another text and its full time again.
    void Renew(const std::string& text);
    /// Ends the toast now, through its animation.
    void Skip();
    void CloseToast();
    void AnimationFinished() { CloseToast(); }
    void changeText(const std::string& text);

protected:
    void OnCreate() override;

private:
    void StartCountdown();
    float UsableWidth() const;
    void BreakWordByWord(const std::string& text);

    RoutineHandle countdown_;
    std::optional<std::string> oldText_;
};

}  // namespace game
