#pragma once

#include "screens/kit/Panels.h"

namespace screens {

/// Keeps the panel of a pop-up that opens over the menu clear of the menu's bar, and so of the table's bars
/// too, which take less room. Beside a side bar the room is narrowed evenly, so that the panel stays in the
/// middle of the screen; above a bottom bar it loses only the bar, so that a tall panel keeps its size.
inline void KeepClearOfMenuBar(const PopUpFrame& frame) {
    Object& room = *frame.Content.Parent()->Parent();
    OnShape(room, [&room](bool landscape) {
        // Only the size and the pivot: the enter and exit animations move the room up and down.
        room.SizeDelta =
            landscape ? Vec2(-2 * theme::menu::kSideBarReach, 0) : Vec2(0, -theme::menu::kBarReach);
        room.Pivot = landscape ? anchor::Center : anchor::Top;
    });
}

/// As wide as a landscape panel can be on the reference screen with the room that `KeepClearOfMenuBar`
/// leaves.
inline constexpr float kBesideMenuBarWidth =
    theme::kReference.y - 2 * (theme::menu::kSideBarReach + theme::kMargin);

}  // namespace screens
