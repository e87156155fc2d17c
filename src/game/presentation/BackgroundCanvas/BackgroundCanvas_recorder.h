#pragma once

#include "game/presentation/BackgroundCanvas/BackgroundCanvasBase.h"

namespace game {

/// A background whose faded borders are one frame: the sides that are not wanted are pushed off the screen.
class BackgroundCanvas_recorder : public BackgroundCanvasBase {
public:
    /// How far the frame's centre moves for one side; the side itself moves twice as far.
    static constexpr float BORDER_OFFSET = 125;

    /// The frame. It is anchored to its parent's corners, so it keeps the screen's shape through rotations.
    Ref<Object> Border_RT;

private:
    void ApplyBorders(const Background_Item& item) override;
};

}  // namespace game
