#pragma once

#include "engine/scene/Component.h"

namespace engine {

/// Fades all graphics on and below its object, and can take them out of the pointer's reach.
class CanvasGroup : public Component {
public:
    float Alpha = 1;
    /// Off, the graphics still stop the pointer but get no notification.
    bool Interactable = true;
    /// Off, the pointer passes through.
    bool BlocksPointer = true;
    /// The graphics of the object and of all below it are drawn as one, which they must not leave: when the
    /// group only turns or moves, it costs the pixels of one picture. Canvases below it sort with it.
    bool DrawnAsOne = false;
};

/// Cuts the graphics below its object, and the pointer's reach, to the object's rectangle.
class ClipRect : public Component {};

}  // namespace engine
