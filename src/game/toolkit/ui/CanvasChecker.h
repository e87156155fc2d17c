#pragma once

#include "game/Prelude.h"

namespace game {

/// When enabled, narrows a rectangle that is relatively wider than the screen to the screen's shape.
class CanvasChecker : public Component {
public:
    /// Its own object, unless set.
    Ref<Object> myRT;

protected:
    void OnEnable() override;
};

}  // namespace game
