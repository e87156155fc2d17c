#pragma once

#include "engine/core/Math.h"
#include "engine/core/Signal.h"

namespace engine {

enum class DeviceOrientation { Unknown, Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight };

/// The ways in which the game lets the screen turn.
struct AllowedRotations {
    bool Portrait = true, PortraitUpsideDown = true, LandscapeLeft = true, LandscapeRight = true;
};

/// The screen, in pixels from its bottom left.
namespace Screen {

/// At least 1 by 1.
int Width();
int Height();
Vec2 Size();
/// The part that no notch or rounded corner covers; never empty.
Rect SafeArea();
float Dpi();

/// Wider than tall is landscape, but while that rotation is not allowed the last answer stays.
DeviceOrientation Orientation();
AllowedRotations Rotations();
void AllowRotations(AllowedRotations allowed);

/// Raised by `Resize` when the size has changed, between frames.
inline Signal<> OnResized;

// The device's side.

void Resize(int width, int height);
void SetSafeInsets(Insets pixels);
void SetDpi(float dpi);

}  // namespace Screen
}  // namespace engine
