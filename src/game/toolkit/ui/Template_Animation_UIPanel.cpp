/*
 * Plays a panel's enter and exit animations by setting bools on one animator, and holds each
 * caller's callback until the matching clip event arrives. The two start methods store the
 * callback, set the speed and go through Drive. The clip later calls Animator_FireInEnds or
 * Animator_FireOutEnds, which release what was stored, so a clip without its event leaves the
 * callback waiting.
 */
#include "game/toolkit/ui/Template_Animation_UIPanel.h"

#include "engine/animation/Animator.h"
#include "game/foundation/core/Trace.h"

namespace game {

void Template_Animation_UIPanel::OnEnable() {
    myAnimator();
}

Animator* Template_Animation_UIPanel::myAnimator() {
    if (!_anim) _anim = Owner().GetInChildren<Animator>(true);
    if (!_anim) Trace::LogError("Template_Animation_UIPanel: ANIMATOR NOT FOUND");
    return _anim;
}

float Template_Animation_UIPanel::animspeed() {
    return myAnimator() ? _anim->Speed : 0;
}

void Template_Animation_UIPanel::SetAnimspeed(float speed) {
    if (myAnimator()) _anim->Speed = speed;
}

void Template_Animation_UIPanel::StartEnterAnimation(Action callback, bool instant) {
    if (callback) callbackIn_.AddUnowned(std::move(callback));
    if (!myAnimator()) return;
    SetAnimspeed(AnimatorSpeed);
    if (_anim->Owner().ActiveInHierarchy()) {
        Drive(true, instant);
    } else {
        StartRoutine(EnterOnceActive(instant));
    }
}

void Template_Animation_UIPanel::StartExitAnimation(Action callback, bool instant) {
    if (callback) callbackOut_.AddUnowned(std::move(callback));
    if (!myAnimator()) return;
    SetAnimspeed(AnimatorSpeed);
    Drive(false, instant);
}

Routine Template_Animation_UIPanel::EnterOnceActive(bool instant) {
    // The animator is tested again at each check, because the wait can outlast it.
    co_await Until([&] { return _anim && _anim->Owner().ActiveInHierarchy(); });
    Drive(true, instant);
}

// Uses _anim unchecked, so a caller must have made sure that it is set.
void Template_Animation_UIPanel::Drive(bool active, bool instant) {
    _anim->SetBool("active", active);
    if (_anim->HasParameter("instant")) _anim->SetBool("instant", instant);
}

void Template_Animation_UIPanel::Animator_FireInEnds() {
    // One-time callbacks run before the lasting listeners, and the signal common to both
    // directions comes last.
    callbackIn_.RaiseAndClear();
    OnAnimationInEnds.Raise();
    Animator_FireEnds();
}

void Template_Animation_UIPanel::Animator_FireOutEnds() {
    callbackOut_.RaiseAndClear();
    OnAnimationOutEnds.Raise();
    Animator_FireEnds();
}

void Template_Animation_UIPanel::Animator_FireEnds() {
    OnAnimationEnds.Raise();
}

void TemapleAnimationBehaviour(Animator& animator) {
    animator.SetBool("abort", false);
}

}  // namespace game
