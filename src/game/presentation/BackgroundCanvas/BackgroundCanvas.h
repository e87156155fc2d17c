#pragma once

#include "game/presentation/BackgroundCanvas/BackgroundCanvasBase.h"

namespace game {

/// A background whose faded borders are four separate pieces, any of which may be missing.
class BackgroundCanvas : public BackgroundCanvasBase {
public:
    Ref<Object> TopBorder, BottomBorder, LeftBorder, RightBorder;

private:
    void ApplyBorders(const Background_Item& item) override;
};

}  // namespace game
