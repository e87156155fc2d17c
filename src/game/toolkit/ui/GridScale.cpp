/*
 * Gives children a fixed size and fits them to the cells by scale: a child built 100 wide in a
 * cell 50 wide is scaled by 0.5.
 */
#include "game/toolkit/ui/GridScale.h"

namespace game {

void GridScale::Arrange(int axis) {
    if (axis == 1) return GridLayout::Arrange(axis);
    for (Object* member : Members()) {
        member->Scale = {ScaleSize_X(), ScaleSize_Y()};
        member->SetSize(originalCellSize);
    }
}

void GridScale::Describe(LayoutInputs& inputs) const {
    GridLayout::Describe(inputs);
    inputs.Add(originalCellSize.x, originalCellSize.y);
}

void GridScale::PlaceInCell(Object& member, Vec2 inset) {
    member.AnchorMin = member.AnchorMax = anchor::TopLeft;
    member.SizeDelta = originalCellSize;
    // The scaled child is as wide as its cell, so the pivot offset uses CellSize: a pivot of 0.5
    // in a cell 50 wide lies 25 from its left edge.
    member.Position.x = inset.x + member.Pivot.x * CellSize.x;
    member.Position.y = -inset.y - (1 - member.Pivot.y) * CellSize.y;
}

}  // namespace game
