#pragma once

#include "game/toolkit/ui/PressAnimator.h"

namespace game {

/// Base of the press animators that blend colours between a look at rest and a pressed one.
class ColorPressAnimator : public PressAnimator {
public:
    /// Seconds of a blend.
    float time = 0.25f;

    void AnimDown_Listener() override { BlendTo(true); }
    void AnimUp_Listener() override { BlendTo(false); }

protected:
    /// A colour of `Part` and what it should become. `Value` is only followed while the part lives.
    struct ColorChange {
        Ref<Component> Part;
        Color* Value;
        Color Target;
    };
    using Look = std::vector<ColorChange>;

    /// Adds a colour of a part to `look`, unless the part is not set.
    template <class T, class Base>
    static void Include(Look& look, const Ref<T>& part, Color Base::*color, Color target) {
        if (part) look.push_back({part.Get(), &(part.Get()->*color), target});
    }
    virtual Look LookWhen(bool pressed) const = 0;

    /// Replaces the running blend by one from the present colours.
    void BlendTo(bool pressed);
    void ShowAtOnce(bool pressed);
    /// Leaves no press half shown, which the next enabling would take for the look at rest.
    void OnDisable() override;

private:
    Routine BlendColors(bool pressed);

    bool atRest_ = true;
};

}  // namespace game
