#pragma once

#include "game/foundation/core/GEvent.h"
#include "game/toolkit/ui/Orientation.h"

namespace game {

struct GEvent_Resolution_ScreenResolutionChanged : GEvent<GEvent_Resolution_ScreenResolutionChanged> {};

/// After a change of size or orientation, before the canvases are laid out again.
struct GEvent_Resolution_OrientationChanged : GEvent<GEvent_Resolution_OrientationChanged> {
    Orientation NewOrientation = Orientation::Portrait;
};

/// The same, once the canvases are laid out.
struct GEvent_Resolution_OrientationChanged_After : GEvent<GEvent_Resolution_OrientationChanged_After> {
    Orientation NewOrientation = Orientation::Portrait;
};

}  // namespace game
