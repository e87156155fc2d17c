/*
 * Runs alpha fades as routines. FadeGroup does the blending, and the component adds an optional
 * wait before it and a callback after it.
 */
#include "game/toolkit/ui/FadePopUp.h"

namespace game {

Routine FadeGroup(Ref<CanvasGroup> group, float from, float to, float time) {
    // Capturing by reference works because this coroutine keeps its parameters until the awaited
    // blend ends. The group is tested at each step, since it may go away during the fade.
    co_await Blend(time, [&](float progress) {
        if (group) group->Alpha = Lerp(Clamp01(from), Clamp01(to), progress);
    });
}

void FadePopUp::FadeTo(float from, float to, float time, Action after) {
    StartRoutine(fadeTo(from, to, time, std::move(after)));
}

void FadePopUp::FadeTo(float from, float to, float time, float waitTime, Action after) {
    WaitFor(waitTime, [=, this] { FadeTo(from, to, time, after); });
}

void FadePopUp::WaitFor(float waitTime, Action act) {
    After(waitTime, std::move(act));
}

void FadePopUp::SetAlpha(float alpha) {
    if (myCG) myCG->Alpha = alpha;
}

Routine FadePopUp::fadeTo(float from, float to, float time, Action after) {
    co_await FadeGroup(myCG, from, to, time);
    Call(after);
}

}  // namespace game
