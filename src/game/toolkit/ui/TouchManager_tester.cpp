/*
 * Subscribes a logging function to each of the touch manager's four signals while enabled, and
 * removes them when disabled. Having these listeners is also enough to make the manager read
 * touches in its update.
 */
#include "game/toolkit/ui/TouchManager_tester.h"

#include <fmt/format.h>

#include <array>

#include "engine/core/Log.h"
#include "game/toolkit/ui/TouchManager.h"

namespace game {
namespace {

std::string Describe(Vec2 point) {
    return fmt::format("({:.1f}, {:.1f})", point.x, point.y);
}

void LogTouch(Vec2 position, SimpleTouchType type) {
    Log::Info((type == SimpleTouchType::TouchBegin ? "Touch Begin at " : "Touch ended at ") +
              Describe(position));
}

void LogDrag(Vec2 position, Vec2 start, DragType type) {
    // Indexed by the enum's value, so the labels must keep the order of DragType, where Drag comes
    // before DragBegin.
    constexpr std::array kLabels{"Drag: ", "Drag BEGINS: ", "Drag ENDED: "};
    Log::Info(kLabels[static_cast<int>(type)] + Describe(position) + " started at: " + Describe(start));
}

void LogSwipe(Swipe direction, Vec2 velocity) {
    // Follows the order of Swipe in the same way; a direction added to the enum needs a name at
    // the same place here.
    constexpr std::array kNames{"None",   "Up",      "Down",     "Left",     "Right",
                                "UpLeft", "UpRight", "DownLeft", "DownRight"};
    Log::Info(fmt::format("SWIPE: {} vel: {}", kNames[static_cast<int>(direction)], Describe(velocity)));
}

void LogHold(Vec2 position) {
    Log::Info("Hold Click: " + Describe(position));
}

}  // namespace

void TouchManager_tester::OnEnable() {
    // Without a manager at this moment nothing is subscribed, and it isn't tried again until the
    // next enabling.
    if (!TouchManager::i()) return;
    TouchManager::OnTouch.Add(this, LogTouch);
    TouchManager::OnDrag.Add(this, LogDrag);
    TouchManager::OnSwipeDetected.Add(this, LogSwipe);
    TouchManager::OnHold.Add(this, LogHold);
}

void TouchManager_tester::OnDisable() {
    // The signals are static, so this needs no manager to be left.
    TouchManager::OnTouch.RemoveAll(this);
    TouchManager::OnDrag.RemoveAll(this);
    TouchManager::OnSwipeDetected.RemoveAll(this);
    TouchManager::OnHold.RemoveAll(this);
}

}  // namespace game
