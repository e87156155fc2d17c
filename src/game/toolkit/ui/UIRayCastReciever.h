#pragma once

#include "engine/ui/Graphic.h"
#include "game/Prelude.h"

namespace game {

/// An invisible touch area.
class UIRayCastReciever : public Graphic {
public:
    UIRayCastReciever() { CatchesPointer = true; }
};

}  // namespace game
