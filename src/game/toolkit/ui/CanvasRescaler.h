#pragma once

#include "game/Prelude.h"

namespace game {

/// When enabled, scales a canvas of constant pixel size against a screen of 1920 by 1080, either way up.
class CanvasRescaler : public Component {
public:
    /// Goes by the screen's height instead of its width.
    bool isVertical = false;

protected:
    void OnEnable() override;
};

}  // namespace game
