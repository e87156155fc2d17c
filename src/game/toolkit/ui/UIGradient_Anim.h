#pragma once

#include "game/Prelude.h"

namespace game {

/// Runs the gradients on its object through a cycle, on game time.
class UIGradient_Anim : public Component {
public:
    /// Components that are an `IUI_GrandientAnimable`; when empty at enabling, those of the object.
    std::vector<Ref<Component>> myGrads;
    bool StartOnEnable = true;
    /// Also swaps the colours at the end of each cycle, which keeps the picture continuous.
    bool Animate_Offset = true;
    bool Animate_Angle = false;
    bool ReverseAnim = false;
    /// Seconds of one cycle.
    float OnCicleTime = 3;

    /// Does nothing while it plays.
    void Play();
    void Stop() { animation_.Stop(); }

    // These read the first gradient and write all. The offset and the angle run from 0 to 1.

    float offset() const;
    void SetOffset(float offset);
    float angle() const;
    void SetAngle(float angle);
    Color color1() const;
    void SetColor1(Color color);
    Color color2() const;
    void SetColor2(Color color);

protected:
    void OnEnable() override;
    void OnDisable() override { Stop(); }

private:
    Routine Cycle();
    void SwapColors();

    RoutineHandle animation_;
};

}  // namespace game
