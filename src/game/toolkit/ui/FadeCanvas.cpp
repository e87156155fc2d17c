/*
 * Fades a canvas group, or passes the fade to the FakeFadeCanvas when that is asked for and one
 * exists. Both paths end in Finish, which settles the disabler's graphics before it calls back.
 */
#include "game/toolkit/ui/FadeCanvas.h"

#include "game/toolkit/ui/FadePopUp.h"
#include "game/toolkit/ui/FakeFadeCanvas.h"
#include "game/toolkit/ui/GraphicDisabler.h"

namespace game {

void FadeCanvas::FadeTo(float from, float to, float time, Action after) {
    if (disabler) disabler->SetGraphics(true);
    StartFade(from, to, time, std::move(after));
}

void FadeCanvas::WaitAndFadeTo(float from, float to, float time, float waitTime, Action after) {
    // The arguments are captured by value, because the wait can outlast this call.
    After(waitTime, [=, this] { StartFade(from, to, time, after); });
}

void FadeCanvas::SetAlpha(float alpha) {
    if (FakeFadeCanvas* fake = FakeInUse()) {
        fake->SetAlpha(alpha);
    } else if (myCG) {
        myCG->Alpha = alpha;
    }
}

FakeFadeCanvas* FadeCanvas::FakeInUse() const {
    return UseFakeInstead ? FakeFadeCanvas::i() : nullptr;
}

void FadeCanvas::StartFade(float from, float to, float time, Action after) {
    if (FakeFadeCanvas* fake = FakeInUse()) {
        // The fake's routine runs on another object and can outlive this one, so the callback that
        // captures this is wrapped in WhileAlive.
        fake->FadeTo(from, to, time, WhileAlive(this, [this, after](float cover) { Finish(cover, after); }));
    } else {
        StartRoutine(fadeTo(from, to, time, std::move(after)));
    }
}

Routine FadeCanvas::fadeTo(float from, float to, float time, Action after) {
    co_await FadeGroup(myCG, from, to, time);
    // FadeGroup clamps its target itself, so the reported opacity is clamped to match: a target of
    // 1.5 ends, and is reported, as 1.
    Finish(Clamp01(to), after);
}

void FadeCanvas::Finish(float opacity, const Action& after) {
    if (disabler) disabler->SetGraphics(opacity < 1);
    Call(after);
}

}  // namespace game
