#pragma once

#include "engine/scene/Component.h"

namespace engine {

/// Frames the camera on its object by numeric boundaries, in world units.
class CameraBounds : public Component {
public:
    float Top = 0, Bottom = 0, Left = 0, Right = 0;
    bool UseTop = false, UseBottom = false, UseLeft = false, UseRight = false;

    /// Sizes the view so that all that lies between each pair of used boundaries is seen (without a pair
    /// the size stays). Then it centres the view between left and right, and hangs it from the top; where
    /// those are not used it rests on the boundary that is, or keeps its place.
    void Reset();
};

}  // namespace engine
