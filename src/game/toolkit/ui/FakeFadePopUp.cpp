/*
 * Fades a pop-up with a cover that looks like the scene's background. FadeTo prepares the cover,
 * lets the scene's own fake fade run first if asked, and then starts fadeTo, which shows the
 * content and fades the cover over it.
 */
#include "game/toolkit/ui/FakeFadePopUp.h"

namespace game {

void FakeFadePopUp::OnEnable() {
    if (!FakeBackground) return;
    FakeBackground->Tint.a = 0;
    FakeBackground->Owner().SetActive(true);
}

void FakeFadePopUp::FadeTo(float from, float to, float time, bool fadeAfterCanvas, FakeFadeCallback after) {
    SetBG();
    SetContentAlpha(0);
    const auto fadeOwnCover = [=, this](float) { StartRoutine(fadeTo(from, to, time, after)); };
    if (fadeAfterCanvas && FakeFadeCanvas::i()) {
        // The ends are swapped. For a pop-up fade from 0 to 1, the scene's cover first goes from 0
        // to 1, and then the pop-up's cover goes from 1 to 0.
        FakeFadeCanvas::i()->FadeTo(to, from, time, WhileAlive(this, fadeOwnCover));
    } else {
        // The argument is ignored; it only fits the callback's signature.
        fadeOwnCover(0);
    }
}

void FakeFadePopUp::FadeTo(float from, float to, float time, bool fadeAfterCanvas, float waitTime,
                           FakeFadeCallback after) {
    // Hides the content now, because the call that would do so comes only after the wait.
    SetContentAlpha(0);
    WaitFor(waitTime, [=, this] { FadeTo(from, to, time, fadeAfterCanvas, after); });
}

void FakeFadePopUp::WaitFor(float waitTime, Action act) {
    After(waitTime, std::move(act));
}

void FakeFadePopUp::SetAlpha(float alpha) {
    FakeCover::Set(*FakeBackground, Clamp01(1 - alpha));
}

void FakeFadePopUp::SetBG() {
    FakeCover::CopyBackground(*FakeBackground);
}

void FakeFadePopUp::SetContentAlpha(float alpha) {
    if (myCG) myCG->Alpha = alpha;
}

Routine FakeFadePopUp::fadeTo(float from, float to, float time, FakeFadeCallback after) {
    const float end = Clamp01(from);
    SetContentAlpha(1);
    co_await FakeCover::Fade(FakeBackground, Clamp01(to), end, time);
    if (Approximately(end, 1)) FakeBackground->CatchesPointer = true;
    Call(after, end);
}

}  // namespace game
