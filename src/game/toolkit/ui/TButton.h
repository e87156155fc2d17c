#pragma once

#include <array>

#include "engine/render/Sprite.h"
#include "engine/ui/Pointer.h"
#include "game/Prelude.h"

namespace engine {
class Animator;
class Image;
}  // namespace engine

namespace game {

enum class clickType { Click, Down, Up };

/// The game's button. It turns each pointer notification into an animation, a sound, events at once, and
/// events after a wait. All its times are seconds of real time. Its object needs a graphic, on it or below
/// it, that catches the pointer.
class TButton : public Component, public PointerHandler {
public:
    // The waited events come `waitTime` plus `waitTime_anim` times the press animation later. Until then the
    // same notification is ignored unless `allow_dobleClick`, whether or not anything listens to them.
    float waitTime_click = 0, waitTime_anim_click = 1;
    bool allow_dobleClick_click = false;
    float waitTime_down = 0, waitTime_anim_down = 1;
    bool allow_dobleClick_down = false;
    float waitTime_up = 0, waitTime_anim_up = 1;
    bool allow_dobleClick_up = false;

    Ref<Animator> myAnimator;
    std::string animation_state_name = "pulse";
    /// These also gate the refusal animation.
    bool Animate_OnClick = false, Animate_OnDown = true, Animate_OnUp = false;
    float animator_speed = 4;
    bool Animate_Disabled = false;
    std::string animation_state_name_disabled = "shake";
    float animator_speed_disabled = 2;

    std::string sound_alias = "click";
    /// These also gate the refusal sound.
    bool Sound_OnClick = false, Sound_OnDown = true, Sound_OnUp = false;
    float sound_delay = 0;
    bool sound_disabled = false;
    std::string sound_alias_disabled = "noclick";
    float sound_delay_disabled = 0;

    /// The image on the same object, unless set.
    Ref<Image> myImage;
    /// The image's colour and sprite follow `Interactable()`. An empty sprite leaves the image's alone.
    bool use_Advanced = false;
    Color color_Enabled, color_disabled;
    Sprite Sprite_enabled, Sprite_disabled;
    /// After every change of the look: the present colour is the one at the index.
    Signal<int, const std::array<Color, 2>&> OnImageColorChanged;

    // At once.
    Signal<> OnClick_zero, OnClickDown_zero, OnClickUp_zero;
    Signal<const PointerData&> OnClick_zero_data, OnPointerDown_zero_data, OnClickUp_zero_data;
    // After the wait, in a later frame at the soonest.
    Signal<> OnClick, OnClickDown, OnClickUp;
    Signal<const PointerData&> OnClick_data, OnPointerDown_data, OnClickUp_data;
    // In place of all these while the button is not interactable.
    Signal<> OnClickDisabled, OnDownDisabled, OnUpDisabled;

    bool Interactable() const { return interactable_; }
    void SetInteractable(bool interactable);
    /// A second name of `Interactable`.
    bool Active() const { return Interactable(); }
    void SetActive(bool active) { SetInteractable(active); }
    void ChangeImageProperties();

    /// The waited events of that kind are pending.
    bool GetLaunched(clickType type) const;
    void modifyLaunched(clickType type, bool launched);
    bool GetAllowedDoubleClick(clickType type) const;
    /// Seconds at speed 1: 0 without an animator, and 1 when it has no clip.
    float GetAnimatorNextClipTime() const;

    void OnPointerClick(const PointerData& data) override { Receive(clickType::Click, data); }
    void OnPointerDown(const PointerData& data) override { Receive(clickType::Down, data); }
    void OnPointerUp(const PointerData& data) override { Receive(clickType::Up, data); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    struct Kind;

    Kind KindOf(clickType type) const;
    void Receive(clickType type, const PointerData& data);
    void LaunchAnimator(clickType from, const PointerData& data);
    void LaunchAnimator_disabled(clickType from);
    void LaunchSound(clickType from);
    void LaunchSound_disabled(clickType from);
    void LaunchWaited_Events(clickType type, const PointerData& data);
    float PlayState(const std::string& state, float speed);
    void PlaySound(const std::string& alias, float delay);

    bool interactable_ = true;
    std::array<bool, 3> launched_{};
};

}  // namespace game
