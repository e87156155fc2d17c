/*
 * Derives a canvas's scale factor from one side of the screen each time it is enabled, and leaves
 * canvases in other scale modes alone.
 */
#include "game/toolkit/ui/CanvasRescaler.h"

#include "engine/input/Screen.h"
#include "engine/ui/CanvasScaler.h"

namespace game {
namespace {

constexpr float kLongSide = 1920;
constexpr float kShortSide = 1080;

}  // namespace

void CanvasRescaler::OnEnable() {
    auto* scaler = Owner().Get<CanvasScaler>();
    if (!scaler || scaler->Mode != CanvasScaler::ScaleMode::ConstantPixelSize) return;
    const float side = isVertical ? Screen::Size().y : Screen::Size().x;
    const float otherSide = isVertical ? Screen::Size().x : Screen::Size().y;
    // The longer side is measured against the long reference: on a 960 by 540 screen the width
    // gives 960 / 1920 = 0.5.
    scaler->ScaleFactor = side / (side >= otherSide ? kLongSide : kShortSide);
}

}  // namespace game
