#pragma once

#include "screens/Theme.h"

namespace screens {

/// A child that fills its parent and, each time it is activated, throws confetti up from both bottom corners.
/// It takes no press, and after a few seconds nothing of it is left.
Object& Confetti(Object& parent);

}  // namespace screens
