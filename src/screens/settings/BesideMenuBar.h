#pragma once

#include "screens/kit/Panels.h"

namespace screens {

/// Keeps the panel of a pop-up that opens over the menu clear of the menu's bar, and so of the table's bars
/// too, which take less room. The room is narrowed evenly, so that the panel stays in the middle of the
/// screen.
inline void KeepClearOfMenuBar(const PopUpFrame& frame) {
    Object& room = *frame.Content.Parent()->Parent();
    OnShape(room, [&room](bool landscape) {
        // Only the size: the enter and exit animations move the room up and down.
        room.SizeDelta =
            landscape ? Vec2(-2 * theme::menu::kSideBarReach, 0) : Vec2(0, -2 * theme::menu::kBarReach);
    });
}

/// As wide as a landscape panel can be on the reference screen with the room that `KeepClearOfMenuBar`
/// leaves.
inline constexpr float kBesideMenuBarWidth =
    theme::kReference.y - 2 * (theme::menu::kSideBarReach + theme::kMargin);

}  // namespace screens
