#pragma once

#include "game/Prelude.h"

namespace game {

class TButton_Extended;

/// Base of the components that show the presses of the `TButton_Extended` on their object.
class PressAnimator : public Component {
public:
    /// On game time the button does not move while a pop-up stops that.
    Clock RunsOn = Clock::Game;

    /// Null when the object has none.
    TButton_Extended* ButtonInstance();

    virtual void AnimDown_Listener() = 0;
    virtual void AnimUp_Listener() = 0;

protected:
    /// A colour of `Part` on its way to `Target`. `Value` is only followed while the part lives.
    struct ColorChange {
        Ref<Component> Part;
        Color* Value;
        Color Target;
    };
    using Look = std::vector<ColorChange>;

    void OnEnable() override;
    void OnDisable() override;

    /// Adds a colour of a part to `look`, unless the part is not set.
    template <class T, class Base>
    static void Include(Look& look, const Ref<T>& part, Color Base::*color, Color target) {
        if (part) look.push_back({part.Get(), &(part.Get()->*color), target});
    }
    /// Replaces the running animation by a blend from the present colours.
    void BlendTo(Look look, float seconds);
    static void ShowAtOnce(const Look& look);
    float FrameTime() const;

    RoutineHandle animCor;

private:
    Routine BlendColors(Look look, float seconds);

    Ref<TButton_Extended> button_;
};

}  // namespace game
