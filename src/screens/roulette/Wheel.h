#pragma once

#include "screens/Theme.h"

namespace game {
class Roulette;
}

namespace screens {

/// A wheel of that diameter in the middle of `parent`. Its pointer stands out a little at the top.
Roulette& AddWheel(Object& parent, float diameter);

}  // namespace screens
