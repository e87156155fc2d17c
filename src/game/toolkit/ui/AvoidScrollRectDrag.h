#pragma once

#include "engine/ui/Pointer.h"
#include "game/Prelude.h"

namespace game {

/// Takes the drags that start on its object and does nothing, so no scroll view around it gets them.
class AvoidScrollRectDrag : public Component, public DragHandler {};

}  // namespace game
