/*
 * Derives the scale from overlay units to pixels from the screen's current size.
 */
#include "platform/desktop/Overlay.h"

#include "engine/input/Screen.h"
#include "platform/desktop/DeviceOptions.h"

namespace platform {

float Overlay::PixelsPerUnit() {
    const engine::Vec2 screen = engine::Screen::Size();
    // Turning the device keeps the scale: 1080 by 1920 and 1920 by 1080 both give 2.
    return std::min(screen.x, screen.y) / DeviceOptions::kDefaultSize.x;
}

}  // namespace platform
