/*
 * Compares the safe area and the screen's size with the last ones seen, and refits the rectangles
 * when either differs. `Check` runs on enabling, in each update and on two of the checker's
 * signals; it leads to `SafeAreaChanged`, which stores the new values, and on to `ApplySafeArea`,
 * which turns pixels into anchors. The strips are worked out afresh from the current safe area at
 * each call, with y counted upwards from the bottom edge.
 */
#include "game/toolkit/ui/SafeAreaHelper.h"

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/input/Screen.h"
#include "engine/ui/Canvas.h"
#include "game/foundation/core/Trace.h"
#include "game/toolkit/ui/ResolutionChecker.h"

namespace game {
namespace {

// On a 1000x2000 screen whose safe area goes from y 100 to y 1900, this strip goes from y 1900 to
// 2000 and the bottom one from 0 to 100.
Rect TopStrip() {
    const Rect safe = SafeAreaHelper::GetSafeArea();
    return Rect::Between({safe.x, safe.Max().y}, {safe.Max().x, Screen::Height()});
}

Rect BottomStrip() {
    const Rect safe = SafeAreaHelper::GetSafeArea();
    return {safe.x, 0, safe.width, safe.y};
}

Rect LeftStrip() {
    const Rect safe = SafeAreaHelper::GetSafeArea();
    return {0, safe.y, safe.x, safe.height};
}

Rect RightStrip() {
    const Rect safe = SafeAreaHelper::GetSafeArea();
    return Rect::Between({safe.Max().x, safe.y}, {Screen::Width(), safe.Max().y});
}

SafeAreaHelper::Strip Centered(const Rect& strip) {
    return {strip.Center(), strip.Size()};
}

std::string Describe(const Rect& area) {
    return fmt::format("(x:{}, y:{}, width:{}, height:{})", area.x, area.y, area.width, area.height);
}

}  // namespace

Rect SafeAreaHelper::GetSafeArea() {
    return Screen::SafeArea();
}

bool SafeAreaHelper::IsSafeArea() {
    const Rect safe = GetSafeArea();
    return !(Approximately(safe.x, 0) && Approximately(safe.y, 0) &&
             Approximately(safe.width, Screen::Size().x) && Approximately(safe.height, Screen::Size().y));
}

// The approximate test comes first, so that a sliver left by rounding on a fully usable screen
// does not count as a strip.
bool SafeAreaHelper::IsTopSafeArea() {
    return IsSafeArea() && !TopStrip().Empty();
}

bool SafeAreaHelper::IsBottomSafeArea() {
    return IsSafeArea() && !BottomStrip().Empty();
}

bool SafeAreaHelper::IsLeftSafeArea() {
    return IsSafeArea() && !LeftStrip().Empty();
}

bool SafeAreaHelper::IsRightSafeArea() {
    return IsSafeArea() && !RightStrip().Empty();
}

SafeAreaHelper::Strip SafeAreaHelper::GetTopSizeArea_ScreenSpace() {
    return Centered(TopStrip());
}

SafeAreaHelper::Strip SafeAreaHelper::GetBottomSizeArea_ScreenSpace() {
    return Centered(BottomStrip());
}

SafeAreaHelper::Strip SafeAreaHelper::GetLeftSizeArea_ScreenSpace() {
    return Centered(LeftStrip());
}

SafeAreaHelper::Strip SafeAreaHelper::GetRightSizeArea_ScreenSpace() {
    return Centered(RightStrip());
}

void SafeAreaHelper::OnCreate() {
    if (!safeAreaTransform) safeAreaTransform = Owner().Child("SafeArea");
}

void SafeAreaHelper::OnEnable() {
    // Catches up with a change that came while the component was disabled and heard no signal.
    Check();
    ResolutionChecker::OnAfterScreenModeChanged.Add(this, &SafeAreaHelper::Check);
    ResolutionChecker::OnScreenResolutionChanged.Add(this, &SafeAreaHelper::Check);
}

// The canvas follows the window at once, also while the checker holds its announcement back.
void SafeAreaHelper::OnUpdate() {
    Check();
}

void SafeAreaHelper::OnDisable() {
    ResolutionChecker::OnAfterScreenModeChanged.RemoveAll(this);
    ResolutionChecker::OnScreenResolutionChanged.RemoveAll(this);
}

void SafeAreaHelper::Check() {
    // The size counts by itself, since the same safe rectangle on a screen of another size can
    // need other anchors.
    if (GetSafeArea() != lastSafeArea_ || Screen::Size() != lastScreenSize_) SafeAreaChanged();
}

void SafeAreaHelper::SafeAreaChanged() {
    const Rect safe = GetSafeArea();
    Trace::Log(fmt::format("Safe Area changed from {} to ({}, {}) at {}", Describe(lastSafeArea_), safe.width,
                           safe.height, Time::Now()));
    // Stored after the trace, which still needs the old value, and before the fitting, so that a
    // check made by a listener finds nothing new.
    lastSafeArea_ = safe;
    lastScreenSize_ = Screen::Size();
    ApplySafeArea();
}

void SafeAreaHelper::ApplySafeArea() {
    // Once fitted, the rectangles are fitted again even when the safe area grows back to the whole
    // screen. Without the flag they would keep the anchors of the earlier notch.
    if (!IsSafeArea() && !fitted_) return;
    fitted_ = true;
    const auto* canvas = Owner().Get<Canvas>();
    const Vec2 whole = canvas ? canvas->PixelRect().Size() : Screen::Size();
    const auto fit = [&](Object* rectangle, const Rect& pixels) {
        if (!rectangle) return;
        // A safe area from y 100 to 1900 on a canvas 2000 pixels high gives the anchors 0.05 and
        // 0.95.
        rectangle->AnchorMin = pixels.Min() / whole;
        rectangle->AnchorMax = pixels.Max() / whole;
    };

    if (safeAreaTransform) {
        const Rect safe = GetSafeArea();
        fit(safeAreaTransform, safe);
        Log::Info(fmt::format("Safe area {} applied to a {} screen of {}x{} and a canvas of {}x{}",
                              Describe(safe), NameOf(ResolutionChecker::ScreenOrientation), Screen::Width(),
                              Screen::Height(), whole.x, whole.y));
        // Raised before the strips are fitted, so a listener still sees their earlier anchors.
        OnSafeAreaApplied.Raise(safe);
    }
    fit(TopSafeZoneRT, TopStrip());
    fit(BottomSafeZoneRT, BottomStrip());
    fit(LeftSafeZoneRT, LeftStrip());
    fit(RightSafeZoneRT, RightStrip());
}

}  // namespace game
