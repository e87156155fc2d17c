#pragma once

#include "game/Prelude.h"

namespace game {

class Roulette;

/// Knocks its object aside whenever the edge of a slice passes the top of a wheel with equal slices.
class RoulettePointer : public Component {
public:
    Ref<Roulette> Wheel;

protected:
    void OnAnimate() override;

private:
    int slice_ = 0;
    float lastAngle_ = 0;
};

}  // namespace game
