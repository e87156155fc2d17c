/*
 * Leads each pointer notification through `Receive`. While the button is not interactable, it
 * gives the refusal sound, animation and signal. Otherwise `LaunchAnimator` starts the press
 * animation, sets the launched flag and schedules `LaunchWaited_Events`; the sound and the
 * immediate signals follow. The three kinds share this path and differ in the settings that
 * `KindOf` gathers, and each has its own flag in `launched_`.
 */
#include "game/toolkit/ui/TButton.h"

#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "game/presentation/SoundFrameWork/SoundSystem.h"

namespace game {

/// The settings and lists of one of the three notifications.
struct TButton::Kind {
    float WaitTime, AnimationShare;
    bool AllowsDouble, Animates, Sounds;
    // These refer to the button's own signals, so a `Kind` must not outlive its button.
    const Signal<>&AtOnce, &Waited, &Refused;
    const Signal<const PointerData&>&AtOnceWithData, &WaitedWithData;
};

namespace {

std::size_t IndexOf(clickType type) {
    return static_cast<std::size_t>(type);
}

bool IsKnown(clickType type) {
    // `Up` has to stay the last enumerator for this to hold. A negative value turns into a huge
    // index and fails as well.
    return IndexOf(type) <= IndexOf(clickType::Up);
}

}  // namespace

// The braces fill `Kind` by position, so their order must follow its fields. Whatever is neither
// `Click` nor `Down` gets the settings of `Up`.
TButton::Kind TButton::KindOf(clickType type) const {
    if (type == clickType::Click) {
        return {waitTime_click,  waitTime_anim_click, allow_dobleClick_click,
                Animate_OnClick, Sound_OnClick,       OnClick_zero,
                OnClick,         OnClickDisabled,     OnClick_zero_data,
                OnClick_data};
    }
    if (type == clickType::Down) {
        return {waitTime_down,     waitTime_anim_down, allow_dobleClick_down,
                Animate_OnDown,    Sound_OnDown,       OnClickDown_zero,
                OnClickDown,       OnDownDisabled,     OnPointerDown_zero_data,
                OnPointerDown_data};
    }
    return {waitTime_up,    waitTime_anim_up, allow_dobleClick_up, Animate_OnUp,        Sound_OnUp,
            OnClickUp_zero, OnClickUp,        OnUpDisabled,        OnClickUp_zero_data, OnClickUp_data};
}

void TButton::OnEnable() {
    if (!myImage) myImage = Owner().Get<Image>();
    ChangeImageProperties();
}

void TButton::OnDisable() {
    StopAllRoutines();
    // The stopped routines would have cleared these flags. Left set, they would make the button
    // ignore presses after it is enabled again.
    launched_ = {};
}

void TButton::SetInteractable(bool interactable) {
    interactable_ = interactable;
    ChangeImageProperties();
}

void TButton::ChangeImageProperties() {
    if (myImage && use_Advanced) {
        if (const Sprite& sprite = interactable_ ? Sprite_enabled : Sprite_disabled)
            myImage->Picture = sprite;
        myImage->Tint = interactable_ ? color_Enabled : color_disabled;
    }
    // Raised also without an image or `use_Advanced`, so listeners can colour other things.
    OnImageColorChanged.Raise(interactable_ ? 1 : 0, {color_disabled, color_Enabled});
}

bool TButton::GetLaunched(clickType type) const {
    return IsKnown(type) && launched_[IndexOf(type)];
}

void TButton::modifyLaunched(clickType type, bool launched) {
    if (IsKnown(type)) launched_[IndexOf(type)] = launched;
}

bool TButton::GetAllowedDoubleClick(clickType type) const {
    return IsKnown(type) && KindOf(type).AllowsDouble;
}

void TButton::Receive(clickType type, const PointerData& data) {
    const Kind kind = KindOf(type);
    if (!interactable_) {
        LaunchSound_disabled(type);
        LaunchAnimator_disabled(type);
        kind.Refused.Raise();
    } else if (kind.AllowsDouble || !GetLaunched(type)) {
        // Sets the flag before the signals below are raised, so a listener that causes the same
        // notification again is already gated.
        LaunchAnimator(type, data);
        LaunchSound(type);
        kind.AtOnce.Raise();
        kind.AtOnceWithData.Raise(data);
    }
}

void TButton::LaunchAnimator(clickType from, const PointerData& data) {
    // A button that is not live gets no flag and no waited events, while `Receive` still raises
    // the immediate ones.
    if (!IsLive()) return;
    const Kind kind = KindOf(from);
    const bool animate = kind.Animates && !animation_state_name.empty();
    const float animationTime = animate ? PlayState(animation_state_name, animator_speed) : 0;
    // Empty lists gate too: a second press before the wait and the press animation are over is a bounce.
    modifyLaunched(from, true);
    // With a wait of 0.1, a share of 1 and a clip of 1 second at speed 4, the events come after
    // 0.1 + 0.25 = 0.35 seconds. `bind_front` keeps its own copy of `data` until then.
    After(kind.WaitTime + kind.AnimationShare * animationTime,
          std::bind_front(&TButton::LaunchWaited_Events, this, from, data), Clock::Real);
}

void TButton::LaunchAnimator_disabled(clickType from) {
    if (Animate_Disabled && KindOf(from).Animates && IsLive()) {
        PlayState(animation_state_name_disabled, animator_speed_disabled);
    }
}

void TButton::LaunchWaited_Events(clickType type, const PointerData& data) {
    const Kind kind = KindOf(type);
    // A listener that fails must not leave the button deaf.
    Log::Guard([&] {
        kind.Waited.Raise();
        kind.WaitedWithData.Raise(data);
    });
    modifyLaunched(type, false);
}

/// Answers the seconds that the state will take.
float TButton::PlayState(const std::string& state, float speed) {
    if (!myAnimator || speed <= 0) return 0;
    const float earlierSpeed = std::exchange(myAnimator->Speed, speed);
    myAnimator->Play(state);
    const float seconds = GetAnimatorNextClipTime() / speed;
    // A replay at the same speed before the restore lands here with equal speeds and schedules
    // nothing, so the speed from before the first play is not lost.
    if (!Approximately(earlierSpeed, speed)) {
        const auto restore = [this, earlierSpeed] {
            if (myAnimator) myAnimator->Speed = earlierSpeed;
        };
        After(seconds, restore, Clock::Real);
    }
    return seconds;
}

float TButton::GetAnimatorNextClipTime() const {
    if (!myAnimator) return 0;
    for (int layer = 0; layer < std::ssize(myAnimator->Layers); ++layer) {
        // The first layer that has a state decides, and its current state goes before its next
        // one.
        if (const AnimatorState* current = myAnimator->CurrentState(layer)) return current->Length;
        if (const AnimatorState* next = myAnimator->NextState(layer)) return next->Length;
    }
    return 1;
}

void TButton::LaunchSound(clickType from) {
    if (KindOf(from).Sounds) PlaySound(sound_alias, sound_delay);
}

void TButton::LaunchSound_disabled(clickType from) {
    if (sound_disabled && KindOf(from).Sounds) PlaySound(sound_alias_disabled, sound_delay_disabled);
}

void TButton::PlaySound(const std::string& alias, float delay) {
    if (alias.empty() || !SoundSystem::i()) return;
    // A delay shorter than the last frame is not worth a timer. This way also works on a button
    // that is not live.
    if (delay < Time::RealDelta()) {
        SoundSystem::Play(alias);
    } else if (IsLive()) {
        After(delay, std::bind_front(SoundSystem::Play, alias), Clock::Real);
    }
}

}  // namespace game
