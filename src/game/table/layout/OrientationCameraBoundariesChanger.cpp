/*
 * Fits the camera's boundaries to the screen. Each pass measures the shape, picks the record with
 * the nearest ratio, writes its sides into the CameraBounds with room for notches and strips, and
 * then announces the result by an event. The first pass waits for the movers' event, and later
 * ones follow changes of orientation. The chosen layout family is static, so other code reads it
 * without this object.
 */
#include "game/table/layout/OrientationCameraBoundariesChanger.h"

#include "engine/ui/Canvas.h"
#include "game/table/CardTableEvents.h"
#include "game/table/hud/InGameUIController.h"
#include "game/toolkit/ui/ResolutionChecker.h"
#include "game/toolkit/ui/SafeAreaHelper.h"

namespace game {
namespace {

using Changer = OrientationCameraBoundariesChanger;

bool ScreenIsPortrait() {
    return ResolutionChecker::ScreenOrientation == Orientation::Portrait;
}

Vec2 ScreenSize() {
    return {ResolutionChecker::ScreenWidth(), ResolutionChecker::ScreenHeight()};
}

/// Notches count only at the ends of the screen's longer side.
float NotchPixels(const BoundariesConfig& record, Changer::CamBoundaryType side) {
    using enum Changer::CamBoundaryType;
    if (ScreenIsPortrait()) {
        if (side == Top && record.Top.Use) return SafeAreaHelper::GetTopSizeArea_ScreenSpace().Size.y;
        if (side == Bottom && record.Bottom.Use)
            return SafeAreaHelper::GetBottomSizeArea_ScreenSpace().Size.y;
    } else {
        if (side == Left && record.Left.Use) return SafeAreaHelper::GetLeftSizeArea_ScreenSpace().Size.x;
        if (side == Right && record.Right.Use) return SafeAreaHelper::GetRightSizeArea_ScreenSpace().Size.x;
    }
    return 0;
}

/// The table fills the screen's shorter side, so a strip there, such as a home bar, has to shrink it.
void ClearStripsAlongTheTable(CameraBounds& bounds) {
    const Rect safe = SafeAreaHelper::GetSafeArea();
    const int axis = ScreenIsPortrait() ? 0 : 1;
    float& low = ScreenIsPortrait() ? bounds.Left : bounds.Bottom;
    float& high = ScreenIsPortrait() ? bounds.Right : bounds.Top;
    // The units are spread over the safe pixels alone. Take sides at -4 and 4 on a screen 1000
    // pixels wide with 100 unsafe at each end: 8 / 800 = 0.01 units a pixel, so the sides move to
    // -5 and 5, and the safe part still shows -4 to 4.
    const float unitsPerPixel = (high - low) / safe.Size()[axis];
    low -= safe.Min()[axis] * unitsPerPixel;
    high += (ScreenSize() - safe.Max())[axis] * unitsPerPixel;
}

}  // namespace

void OrientationCameraBoundariesChanger::OnEnable() {
    if (!myBoundaries) myBoundaries = Owner().Get<CameraBounds>();
    GEvent_Game_Initialize_OrientationMovers::RegisterListener(this, &Changer::Initialize_Listener);
}

void OrientationCameraBoundariesChanger::OnDisable() {
    GEvent_Game_Initialize_OrientationMovers::UnregisterListener(this, &Changer::Initialize_Listener);
    // Which of the two is active depends on whether the first event has come, so both are dropped.
    InGameUIController::OnOrientationWasChanged.RemoveAll(this);
}

void OrientationCameraBoundariesChanger::Initialize_Listener() {
    ModifyValues();
    // The movers' event is used once. From here on changes of orientation drive the updates.
    GEvent_Game_Initialize_OrientationMovers::UnregisterListener(this, &Changer::Initialize_Listener);
    InGameUIController::OnOrientationWasChanged.Add(this, &Changer::modifyValues);
}

void OrientationCameraBoundariesChanger::modifyValues() {
    ModifyValues();
    StartRoutine(ModifyAfterNextFrame());
}

Routine OrientationCameraBoundariesChanger::ModifyAfterNextFrame() {
    co_await NextFrame();
    co_await EndOfFrame();
    ModifyValues();
}

void OrientationCameraBoundariesChanger::ModifyValues() {
    // Set before the return below, so the family follows the screen even without records.
    // Otherwise Apply replaces it with the record's.
    ChosenOrientation = ResolutionChecker::ScreenOrientation;
    if (!EditMode && (!BoundDict || BoundDict->Boundaries.empty())) return;

    ratio = MeasureRatio();
    // The test above leaves at least one record here, so the pointer is not null.
    if (!EditMode) Apply(*GetClosestBoundary(ratio));
    myBoundaries->Reset();

    // Fired last, so that listeners find the new family and boundaries in place. The two
    // orientations can differ: a screen slightly wider than high may be closest to a portrait
    // record.
    GEvent_Game_CamBoundariesUpdated event;
    event.ChosenOrientation = ChosenOrientation;
    event.RealOrientation = ResolutionChecker::ScreenOrientation;
    event.FireEvent();
}

float OrientationCameraBoundariesChanger::MeasureRatio() const {
    Vec2 size = ScreenSize();
    if (compareToSafeArea) {
        size = SafeAreaHelper::GetSafeArea().Size();
    } else if (const Object* area = ScreenIsPortrait() ? PortraitGameRT : LandscapeGameRT) {
        // Brings pending canvas layout up to date first, or the rectangle could still have its
        // size from before the change.
        Canvas::ForceUpdateAll();
        size = area->Size();
    }
    return size.x / size.y;
}

const BoundariesConfig* OrientationCameraBoundariesChanger::GetClosestBoundary(float wanted) const {
    if (!BoundDict || BoundDict->Boundaries.empty()) return nullptr;
    // With records at 0.46 and 0.56, a wanted ratio of 0.5 is 0.04 and 0.06 away, so the first is
    // taken. There is no limit on the distance: even a poor match is used.
    return &*std::ranges::min_element(BoundDict->Boundaries, {}, [wanted](const BoundariesConfig& record) {
        return std::abs(record.Ratio - wanted);
    });
}

float OrientationCameraBoundariesChanger::GetNotchOffset(const BoundariesConfig& record,
                                                         CamBoundaryType boundType, float canvasPixelValue) {
    // `CamOrtoSize` covers half of the screen's extent. A notch of 100 pixels on a screen of 2000,
    // with a size of 5, gives 100 * 5 / 1000 = 0.5 units.
    return NotchPixels(record, boundType) * record.CamOrtoSize / (canvasPixelValue * 0.5f);
}

void OrientationCameraBoundariesChanger::Apply(const BoundariesConfig& record) {
    ChosenOrientation = record.ChosenOrientation;
    const Vec2 screen = ScreenSize();
    CameraBounds& bounds = *myBoundaries;
    bounds.UseTop = record.Top.Use;
    bounds.UseBottom = record.Bottom.Use;
    bounds.UseLeft = record.Left.Use;
    bounds.UseRight = record.Right.Use;
    // Outwards means up and right for these sides, so Top and Right add their offset while Bottom
    // and Left subtract it.
    bounds.Top = record.Top.Value + GetNotchOffset(record, CamBoundaryType::Top, screen.y);
    bounds.Bottom = record.Bottom.Value - GetNotchOffset(record, CamBoundaryType::Bottom, screen.y);
    bounds.Left = record.Left.Value - GetNotchOffset(record, CamBoundaryType::Left, screen.x);
    bounds.Right = record.Right.Value + GetNotchOffset(record, CamBoundaryType::Right, screen.x);
    // Must follow the assignments above, because it scales by the distance between the sides just
    // written.
    ClearStripsAlongTheTable(bounds);
}

}  // namespace game
