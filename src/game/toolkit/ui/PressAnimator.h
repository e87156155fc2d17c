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
    void OnEnable() override;
    void OnDisable() override;

    float FrameTime() const;

    RoutineHandle animCor;

private:
    Ref<TButton_Extended> button_;
};

}  // namespace game
