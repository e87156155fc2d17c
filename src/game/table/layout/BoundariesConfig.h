#pragma once

#include "game/Prelude.h"
#include "game/toolkit/ui/Orientation.h"

namespace game {

/// One side of what the camera has to show, in world units.
struct CamBoundary {
    float Value = 0;
    bool Use = false;

    void SetValue(float newValue) { Value = newValue; }
    void Fields(Archive& ar) { RECORD_FIELDS(ar, Value, Use); }
};

/// How the table is framed on screens of one shape. The boundaries include the room that the HUD takes.
struct BoundariesConfig {
    /// A screen of this shape, for the reader.
    float ScreenWidth = 0, ScreenHeight = 0;
    /// Width by height.
    float Ratio = -1;
    Orientation ChosenOrientation = Orientation::Portrait;
    /// Turns a notch's pixels into world units: half of the view's extent along the screen's longer side.
    float CamOrtoSize = 5;
    CamBoundary Top, Bottom, Left, Right;

    void Fields(Archive& ar) {
        RECORD_FIELDS(ar, ScreenWidth, ScreenHeight, Ratio, ChosenOrientation, CamOrtoSize, Top, Bottom, Left,
                      Right);
    }
};

struct BoundariesDictionary {
    std::vector<BoundariesConfig> Boundaries;

    void Fields(Archive& ar) { RECORD_FIELDS(ar, Boundaries); }
};

}  // namespace game
