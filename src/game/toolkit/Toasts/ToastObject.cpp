/*
 * Runs a toast from showing to closing and breaks its text into lines. `Show` and `Renew` start a
 * countdown that ends in `Skip`; this closes the toast directly or starts the hide animation,
 * whose end leads to `CloseToast`. The active flag of `MainPanel` is what marks the toast as in
 * use.
 */
#include "game/toolkit/Toasts/ToastObject.h"

#include <ranges>

#include "engine/input/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "game/toolkit/Toasts/LineBreaking.h"

namespace game {
namespace {

/// Canvas units left free beside the box, both sides together.
constexpr float kSideRoom = 100;

}  // namespace

void ToastObject::OnCreate() {
    if (MainPanel) MainPanel->SetActive(false);
}

bool ToastObject::InUse() const {
    return MainPanel && MainPanel->ActiveSelf();
}

void ToastObject::Show(const std::string& text) {
    MainPanel->SetActive(true);
    if (animator) animator->SetBool(AnimControlBool, true);
    StartCountdown();
    changeText(text);
}

void ToastObject::Renew(const std::string& text) {
    if (animator) {
        // The toast may be hiding already, so the flag is raised again and the shown state is
        // played directly.
        animator->SetBool(AnimControlBool, true);
        const AnimatorState* state = animator->CurrentState();
        if (!AnimShownState.empty() && !(state && state->Name == AnimShownState))
            animator->Play(AnimShownState);
    }
    StartCountdown();
    // Only `BreakWordByWord` sets `oldText_`. While it is unset it differs from any text, so the
    // text is laid out again.
    if (text != oldText_) changeText(text);
}

void ToastObject::StartCountdown() {
    countdown_.Stop();
    if (MaxDuration > 0)
        countdown_ = After(MaxDuration, std::bind_front(&ToastObject::Skip, this), Clock::Real);
}

void ToastObject::Skip() {
    countdown_.Stop();
    if (animator) {
        animator->SetBool(AnimControlBool, false);
    } else {
        CloseToast();
    }
}

void ToastObject::CloseToast() {
    // A second call ends here, so it does not repeat `OnFinished`. The panel is hidden before that
    // callback, which may therefore reuse this toast.
    if (!InUse()) return;
    countdown_.Stop();
    MainPanel->SetActive(false);
    CallOnce(OnFinished);
}

void ToastObject::changeText(const std::string& text) {
    if (!MainText) return;
    if (OldCalculations && HorizontalLayout) return BreakWordByWord(text);
    MainText->Content = BreakLines(text, UsableWidth(), [&](char32_t character) {
        return TextLayout::Advance(character, MainText->Style);
    });
}

float ToastObject::UsableWidth() const {
    const auto* scaler = MainPanel->Get<CanvasScaler>();
    const float whole = scaler ? std::floor(scaler->ReferenceResolution.x) : Screen::Size().x;
    const Insets padding = HorizontalLayout ? HorizontalLayout->Padding : Insets{};
    // A reference width of 1080 with 20 of padding on each side leaves 1080 - 20 - 20 - 100 = 940.
    return whole - padding.left - padding.right - kSideRoom;
}

void ToastObject::BreakWordByWord(const std::string& text) {
    oldText_ = text;
    std::string accepted;
    for (const auto piece : std::views::split(text, ' ')) {
        const std::string word(piece.begin(), piece.end());
        if (accepted.empty()) {
            accepted = word;
            continue;
        }
        MainText->Content = accepted + " " + word;
        Canvas::ForceUpdateAll();
        const bool fits = ScreenRect(HorizontalLayout->Owner()).width <= Screen::Size().x;
        // If "a b" fits and "a b c" does not, the result is "a b\n c": the space stays, after the
        // break.
        accepted += (fits ? " " : "\n ") + word;
    }
    MainText->Content = accepted;
}

}  // namespace game
