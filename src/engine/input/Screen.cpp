/*
 * Keeps the screen's measures as the device reports them and derives the safe area and the
 * orientation from them. The orientation is stored, not computed on request, because it depends on
 * the past when a rotation is forbidden.
 */
#include "engine/input/Screen.h"

namespace engine::Screen {
namespace {

int width = 540;
int height = 960;
float dotsPerInch = 160;
Insets safeInsets;
AllowedRotations rotations;
DeviceOrientation orientation = DeviceOrientation::Portrait;

// A square counts as portrait. If the fitting rotation is not allowed, neither line applies and
// the old orientation stays.
void FollowShape() {
    if (width > height && rotations.LandscapeLeft) orientation = DeviceOrientation::LandscapeLeft;
    if (width <= height && rotations.Portrait) orientation = DeviceOrientation::Portrait;
}

}  // namespace

int Width() {
    return width;
}

int Height() {
    return height;
}

Vec2 Size() {
    return {width, height};
}

Rect SafeArea() {
    const Rect safe =
        Rect::Between({safeInsets.left, safeInsets.bottom}, Size() - Vec2(safeInsets.right, safeInsets.top));
    // Insets that leave nothing over give way to the whole screen.
    return safe.Empty() ? Rect::Between({0, 0}, Size()) : safe;
}

float Dpi() {
    return dotsPerInch;
}

DeviceOrientation Orientation() {
    return orientation;
}

AllowedRotations Rotations() {
    return rotations;
}

void AllowRotations(AllowedRotations allowed) {
    rotations = allowed;
    FollowShape();
}

void Resize(int newWidth, int newHeight) {
    newWidth = std::max(newWidth, 1);
    newHeight = std::max(newHeight, 1);
    if (newWidth == width && newHeight == height) return;
    width = newWidth;
    height = newHeight;
    // The orientation is settled before the signal, so that listeners read the new size and
    // orientation together.
    FollowShape();
    OnResized.Raise();
}

void SetSafeInsets(Insets pixels) {
    safeInsets = pixels;
}

void SetDpi(float dpi) {
    dotsPerInch = dpi;
}

}  // namespace engine::Screen
