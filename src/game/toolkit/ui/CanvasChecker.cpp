/*
 * Caps a rectangle's width at its height times the screen's width-to-height ratio, and leaves the
 * height alone.
 */
#include "game/toolkit/ui/CanvasChecker.h"

#include "engine/input/Screen.h"

namespace game {

void CanvasChecker::OnEnable() {
    if (!myRT) myRT = Owner();
    const Vec2 size = myRT->Size();
    // On a 1600 by 800 screen, a rectangle 500 high may be 1000 wide.
    const float widest = size.y * Screen::Size().x / Screen::Size().y;
    if (size.x > widest) myRT->SetSize({widest, size.y});
}

}  // namespace game
