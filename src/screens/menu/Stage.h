#pragma once

#include "screens/Theme.h"

namespace screens {

/// The middle of the splash, the loading screen and the menu. It is the same in all three, so that nothing
/// jumps when one fades into the next.
struct Stage {
    Object& Emblem;
    Object& Name;
    /// An empty place below the name, the size of the play button.
    Object& Spot;
};
Stage AddStage(Object& safeArea);

}  // namespace screens
