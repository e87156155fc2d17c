#pragma once

#include "engine/ui/Layout.h"
#include "game/Prelude.h"

namespace game {

/// A grid that scales its children to its cells instead of resizing them.
class GridScale : public GridLayout {
public:
    /// The size that the children are built for, and keep.
    Vec2 originalCellSize{100, 100};

    float ScaleSize_X() const { return CellSize.x / originalCellSize.x; }
    float ScaleSize_Y() const { return CellSize.y / originalCellSize.y; }

    void Arrange(int axis) override;
    void Describe(LayoutInputs& inputs) const override;

protected:
    void PlaceInCell(Object& member, Vec2 inset) override;
};

}  // namespace game
