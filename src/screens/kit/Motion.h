#pragma once

#include "engine/animation/Animator.h"
#include "screens/Theme.h"

namespace screens {

/// An animator layer that pops `object` in while all the bools have these values, and fades it out when one
/// has not. The object keeps its place in a layout, and lets the pointer through while it is away.
AnimatorLayer ShownWhile(Object& object, const std::map<std::string, bool>& conditions);
/// An animator layer that plays the tracks over and over.
AnimatorLayer Looping(float seconds, std::vector<Track> tracks);
/// Gives `object` an animator with these bools, all false at first.
Animator& AddAnimator(Object& object, const std::vector<std::string>& bools,
                      std::vector<AnimatorLayer> layers);

}  // namespace screens
