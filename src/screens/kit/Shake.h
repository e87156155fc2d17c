#pragma once

#include "engine/animation/Animator.h"
#include "screens/Theme.h"

namespace screens {

/// Gives `object` an animator with the states "rest" and "shake", a short wobble that says no.
inline Animator& AddShake(Object& object, float degrees = 8) {
    const Curve wobble{{0, 0}, {0.06f, degrees}, {0.16f, -degrees}, {0.25f, degrees / 2}, {0.32f, 0}};
    auto& animator = object.Add<Animator>();
    animator.Layers = {{.States = {{"rest", 0, {Track::Rotation(object, {{0, 0}})}},
                                   {"shake", 0.32f, {Track::Rotation(object, wobble)}}}}};
    return animator;
}

}  // namespace screens
