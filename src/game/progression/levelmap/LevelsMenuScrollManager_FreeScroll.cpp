// The free mode of the page scroller.
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "game/foundation/core/Trace.h"
#include "game/progression/levelmap/LevelsMenuScrollManager_Template.h"

namespace game {
namespace {

// World units; speeds are for one frame.
constexpr float kEdgeTolerance = 0.01f;
// An animated move this close to its target ends, and the camera is put exactly on it.
constexpr float kArrivalDistance = 0.1f;
constexpr float kFinalApproach = 0.5f;
constexpr float kGlideEndSpeed = 0.01f;
// A glide must be faster than this in total, and faster than the next value along the edge, to
// carry its speed over when an edge stops it.
constexpr float kSlideMinSpeed = 0.5f;
constexpr float kSlideMinSpeedAlongEdge = 0.2f;
constexpr float kSmallestCameraSize = 0.1f;
constexpr float kZoomArrival = 0.001f;

constexpr float kSizePerPinchPixel = 0.05f;
constexpr float kPinchPixelsPerNotch = 16;
constexpr float kNoGlideAfterPinchSeconds = 1;

/// The pixels by which two fingers, or the wheel in their place, have closed in this frame.
std::optional<float> PinchStep() {
    const auto& touches = Input::Touches();
    if (touches.size() == 2) {
        // The positions less this frame's deltas give the previous span. Fingers that were 120
        // pixels apart and are now 100 give 20, which enlarges the view; one wheel notch of +1
        // gives -16, which narrows it.
        const Vec2 span = touches[0].Position - touches[1].Position;
        return glm::length(span - (touches[0].Delta - touches[1].Delta)) - glm::length(span);
    }
    if (Input::Wheel() != 0) return -Input::Wheel() * kPinchPixelsPerNotch;
    return std::nullopt;
}

}  // namespace

// The order matters: a pinch or a touch may first take over a running move and set a new target,
// and the two easing steps then bring the camera towards that target in the same frame.
void LevelsMenuScrollManager_Template::OnUpdate() {
    if (!IsFree()) return;
    Pinch();
    Touch();
    LerpToPosition();
    LerpToZoom();
}

Camera& LevelsMenuScrollManager_Template::MapCamera() const {
    return Owner().GetOrAdd<Camera>();
}

Vec2 LevelsMenuScrollManager_Template::CameraPosition() const {
    return Owner().WorldPosition();
}

void LevelsMenuScrollManager_Template::PlaceCamera(Vec2 position) {
    Owner().SetWorldPosition({position, Owner().WorldPosition().z});
}

float LevelsMenuScrollManager_Template::Min_Zoom() const {
    return IsLandscape() ? Min_Landscape_Zoom : Min_Portrait_Zoom;
}

float LevelsMenuScrollManager_Template::Max_Zoom() const {
    return IsLandscape() ? Max_Landscape_Zoom : Max_Portrait_Zoom;
}

float LevelsMenuScrollManager_Template::Zoom_Speed() const {
    return IsLandscape() ? Zoom_Speed_Landscape : Zoom_Speed_Portrait;
}

// For a horizontal map this is the size before the screen's shape is applied, so it differs from
// the camera's own `OrthographicSize`. It starts at the maximum zoom when nothing has been set.
float LevelsMenuScrollManager_Template::CameraSize() const {
    if (IsVertical()) return MapCamera().OrthographicSize;
    if (!horizontalSize_) horizontalSize_ = Max_Zoom();
    return *horizontalSize_;
}

void LevelsMenuScrollManager_Template::SetCameraSize(float size) {
    if (!IsVertical()) {
        horizontalSize_ = size;
        const Vec2 screen = Screen::Size();
        // The unscaled size was stored above, so reading it back and setting it again does not
        // apply the ratio twice. A size of 5 on a 1920 by 1080 landscape screen gives an
        // orthographic size of about 8.9.
        size *= IsLandscape() ? screen.x / screen.y : screen.y / screen.x;
    }
    MapCamera().OrthographicSize = size;
}

// Turns the two marker values into the limits for the current orientation and passes other values
// through. The callers take a result of 0 or less to mean that the size stays as it is.
float LevelsMenuScrollManager_Template::ResolveZoom(float customZoom) const {
    if (Approximately(customZoom, kMaxZoom)) return Max_Zoom();
    return Approximately(customZoom, kMinZoom) ? Min_Zoom() : customZoom;
}

Vec2 LevelsMenuScrollManager_Template::mousepos() const {
    const auto& touches = Input::Touches();
    // With two or more fingers the midpoint counts, so a pinch drags the map by its centre.
    if (touches.size() < 2) return MapCamera().ScreenToWorld(Input::PointerPosition());
    Vec2 sum{0};
    for (const auto& touch : touches) sum += touch.Position;
    return MapCamera().ScreenToWorld(sum / static_cast<float>(touches.size()));
}

// Tells whether the player may steer now. A move that can be skipped is dropped on the spot: its
// zoom is cancelled and the target becomes the camera's own position, or the camera would go on
// towards the old target.
bool LevelsMenuScrollManager_Template::TakeOverFromMove() {
    if (!moving_) return true;
    if (!playerCanSkip_) return false;
    moving_ = false;
    lerpZoom_.reset();
    lerpPosition_ = CameraPosition();
    return true;
}

void LevelsMenuScrollManager_Template::Pinch() {
    if (moving_ && !playerCanSkip_) return;
    if (const auto closed = PinchStep(); closed && TakeOverFromMove()) {
        // With a zoom speed of 1, fingers that close by 20 pixels add 20 * 1 * 0.05 = 1 to the
        // size, before it is held between the limits.
        const float size =
            std::max(CameraSize() + *closed * Zoom_Speed() * kSizePerPinchPixel, kSmallestCameraSize);
        SetCameraSize(glm::clamp(size, Min_Zoom(), Max_Zoom()));
        // An animated zoom can outlast its move. `TakeOverFromMove()` then leaves it alone, and it
        // would pull the size away from what the pinch has set.
        lerpZoom_.reset();
        countDownFromPinch_ = kNoGlideAfterPinchSeconds;
        CheckCameraPosition();
    }
    // Runs without a pinch too, so a view that has outgrown the bounds for another reason is also
    // reset.
    CheckZoom();
    // Runs on until it falls below 0, and `_Inertia` starts no glide before that. This keeps the
    // last finger of a pinch from flinging the map.
    if (countDownFromPinch_ >= 0) countDownFromPinch_ -= Time::Delta();
}

void LevelsMenuScrollManager_Template::Touch() {
    const std::size_t fingers = Input::Touches().size();
    // Stores the new count and compares it with the old one in a single step, so a change is
    // noticed in one frame only.
    const bool fingerCameOrWent = std::exchange(fingers_, fingers) != fingers;
    // Handled before a press, so that a release and a new press in the same frame end the old drag
    // before the next one begins.
    if (Input::PointerReleased()) EndDrag(mousepos());
    if (Input::PointerPressed()) {
        BeginDrag(mousepos());
    } else if (dragging_ && fingerCameOrWent) {
        // That moves the point between the fingers. The drag holds on to the new point, on the same course.
        lastMousePos_ = mousepos();
        // Keeps the pending target. With the camera at 0, the target at 2 and the new point at 5,
        // this gives 7, and the next `Drag` computes 0 + 7 - 5 = 2 again.
        originalMousePos_ = lastMousePos_ + lerpPosition_ - CameraPosition();
    }
    if (Input::PointerHeld()) Drag(mousepos());
}

void LevelsMenuScrollManager_Template::BeginDrag(Vec2 point) {
    if (!TakeOverFromMove()) return;
    dragging_ = true;
    // A finger on the map catches it: the routine is stopped and its speed cleared, so no leftover
    // glide adds to the drag.
    gliding_.Stop();
    glide_ = {0, 0};
    lastMousePos_ = originalMousePos_ = point;
}

void LevelsMenuScrollManager_Template::Drag(Vec2 point) {
    if (!dragging_ || !TakeOverFromMove()) return;
    // From where the camera is, and not from where it is heading: an easing camera would otherwise overshoot
    // the finger and swing back.
    lerpPosition_ = CameraPosition() + originalMousePos_ - point;
    // An edge may pull the target back here, before the camera is eased towards it.
    CheckCameraPosition();
    // Taken before the camera moves in this frame; `EndDrag` needs it to measure that movement.
    lastMousePos_ = point;
}

// A finger stands still in the frame of its release, so the world point under it has moved with the camera
// alone: that is the speed and the direction in which the camera goes on. How far the easing camera lags
// behind the finger would not do: that is nothing when the camera keeps up, and points into an edge that
// holds the camera back.
void LevelsMenuScrollManager_Template::EndDrag(Vec2 point) {
    // The flag is cleared whatever the other conditions say, so a release ends the drag even when
    // no glide follows.
    if (!std::exchange(dragging_, false) || moving_ || !Inertia) return;
    const Vec2 velocity = point - lastMousePos_;
    const float speed = glm::length(velocity);
    if (speed <= InertiaThreshold) return;
    // Keeps the direction and caps the speed: a velocity of (0, 3) with a maximum of 2 becomes (0,
    // 2).
    RestartRoutine(gliding_, _Inertia(velocity / speed * std::min(speed, MaximunInertia)));
}

Routine LevelsMenuScrollManager_Template::_Inertia(Vec2 velocity) {
    if (countDownFromPinch_ >= 0) co_return;
    // A lifetime of 0 halves the speed in each frame, and 1 keeps 90 percent of it. From a speed
    // of 1, the latter glides for 44 frames. The lifetime has to stay below 1.25, where the factor
    // reaches 1 and the glide no longer fades.
    const float factor = InertiaLifetime * 0.4f + 0.5f;
    for (glide_ = velocity; glm::length(glide_) > kGlideEndSpeed; glide_ *= factor) {
        co_await NextFrame();
        lerpPosition_ += glide_;
        // May change `glide_` through `TurnGlide` when an edge is met, which is why the speed is a
        // member and not a local of the routine.
        CheckCameraPosition();
        ResolveCurrentPage();
    }
    glide_ = {0, 0};
}

// Lets a fast glide that hits an edge slide along it. With axis 0 blocked, (0.6, 0.8) becomes (0,
// 1.4), in the direction it already had along the edge. A slower or almost head-on glide just
// loses its blocked part.
void LevelsMenuScrollManager_Template::TurnGlide(int blockedAxis) {
    float& along = glide_[1 - blockedAxis];
    if (glm::length(glide_) > kSlideMinSpeed && std::abs(along) > kSlideMinSpeedAlongEdge) {
        along += std::copysign(glide_[blockedAxis], along);
    }
    glide_[blockedAxis] = 0;
}

// Keeps the view inside the bounds by moving the camera and its target together; a target left
// outside would press the camera against the edge in later frames. With a low edge at -10 and half
// a view of 4, a view that reaches -11 puts the camera at -6. `view` is read once, so the high
// side decides where both sides stick out.
void LevelsMenuScrollManager_Template::CheckCameraPosition() {
    if (!IsFree() || bounds_.Empty()) return;
    const Rect view = MapCamera().View();
    const auto stopAt = [&](int axis, float coordinate) {
        Vec2 position = CameraPosition();
        lerpPosition_[axis] = position[axis] = coordinate;
        PlaceCamera(position);
        TurnGlide(axis);
    };
    const Vec2 half = view.Size() / 2.f, low = bounds_.Min(), high = bounds_.Max();
    for (const int axis : {0, 1}) {
        if (view.Min()[axis] < low[axis] - kEdgeTolerance) stopAt(axis, low[axis] + half[axis]);
    }
    for (const int axis : {0, 1}) {
        if (view.Max()[axis] > high[axis] + kEdgeTolerance) stopAt(axis, high[axis] - half[axis]);
    }
}

// Falls back to the maximum zoom when the view is wider or taller than the bounds, and tells
// whether it did.
bool LevelsMenuScrollManager_Template::CheckZoom() {
    if (!IsFree() || bounds_.Empty()) return false;
    const Rect view = MapCamera().View();
    const bool tooLarge = view.width > bounds_.width || view.height > bounds_.height;
    if (tooLarge) SetCameraSize(Max_Zoom());
    return tooLarge;
}

void LevelsMenuScrollManager_Template::ReBound() {
    // Page indices follow this order: from top to bottom in portrait and from left to right in
    // landscape. The bounds are then spanned from the first page to the last, so both sets must be
    // sorted before.
    std::ranges::stable_sort(TileCanvases_Portrait, std::greater(),
                             [](const auto& page) { return page->Owner().WorldPosition().y; });
    std::ranges::stable_sort(TileCanvases_Landscape, std::less(),
                             [](const auto& page) { return page->Owner().WorldPosition().x; });
    // Empty bounds switch off the zoom and edge checks, which is the result when there are no
    // pages.
    bounds_ = {};
    if (TileCanvases().empty()) return;
    CalculateBounds(TileCanvases().front()->Owner(), TileCanvases().back()->Owner());
    CheckZoom();
    CheckCameraPosition();
}

void LevelsMenuScrollManager_Template::CalculateBounds(const Object& first, const Object& last) {
    const Rect start = first.WorldRect(), end = last.WorldRect();
    // The first page of a vertical map is the top one, so the low corner comes from the last page
    // and the high corner from the first. A horizontal map has it the other way round.
    Vec2 low = (IsVertical() ? end : start).Min(), high = (IsVertical() ? start : end).Max();

    const int across = IsVertical() ? 0 : 1;
    if (IsVertical() == IsLandscape()) {
        // Keeps the extent across the map but centres it on 0: -2 to 14 becomes -8 to 8.
        high[across] = (high[across] - low[across]) / 2;
        low[across] = -high[across];
    }
    if (IsLandscape() ? Bounds_To_Landscape_Zoom : Bounds_To_Portrait_Zoom) {
        // The camera is set to its maximum zoom just to read how far it sees across the map. The
        // bounds are widened to that view, and the former size is put back.
        const float size = CameraSize();
        SetCameraSize(Max_Zoom());
        low[across] = std::min(low[across], MapCamera().View().Min()[across]);
        high[across] = std::max(high[across], MapCamera().View().Max()[across]);
        SetCameraSize(size);
    }
    bounds_ = Rect::Between(low, high);
}

void LevelsMenuScrollManager_Template::SetDefaultPosition() {
    if (UseLerp) lerpPosition_ = CameraPosition();
}

void LevelsMenuScrollManager_Template::LerpToPosition() {
    const Vec2 position = CameraPosition();
    const float distance = glm::distance(position, lerpPosition_);
    // A share of 1 puts the camera straight on its target, which is also how a move lands at
    // arrival.
    float share = 1;
    if (moving_ && distance <= kArrivalDistance) {
        // A finger that stayed down during the move has lost the point that it grabbed.
        moving_ = dragging_ = false;
    } else if (moving_) {
        // At speed 1 and a frame of 0.02 seconds, the camera covers 4 percent of the remaining
        // distance, and 12 percent within the last half unit. Without that boost the end of the
        // move would drag on.
        share = moveSpeed_ * (distance < kFinalApproach ? 3.f : 1.f) * 2 * Time::Delta();
    } else if (UseLerp) {
        share = LerpSpeed * 10 * Time::Delta();
    }
    PlaceCamera(Lerp(position, lerpPosition_, share));
    CheckCameraPosition();
    ResolveCurrentPage();
}

void LevelsMenuScrollManager_Template::LerpToZoom() {
    if (!lerpZoom_) return;
    SetCameraSize(Lerp(CameraSize(), *lerpZoom_, moveSpeed_ * 3 * Time::Delta()));
    // Easing by shares only creeps up on its goal, so the last bit is set exactly and the zoom is
    // cleared.
    if (std::abs(*lerpZoom_ - CameraSize()) < kZoomArrival)
        SetCameraSize(*std::exchange(lerpZoom_, std::nullopt));
    CheckCameraPosition();
}

// Only records the target, speed and zoom; `OnUpdate` carries out the move in the following
// frames. A negative speed selects the default one.
void LevelsMenuScrollManager_Template::GoTo_Animated(Vec3 point, float customZoom, float customSpeed,
                                                     PlayerCanSkipEnum playerCanSkipAnimation) {
    if (!IsFree()) {
        return Trace::LogWarning(
            "ScrolManager: Fixed Mode cannot use GoTo_Animated(Vector3 CustomPoint), Use "
            "GoTo_Animated(int PageIndex)");
    }
    playerCanSkip_ = playerCanSkipAnimation == PlayerCanSkipEnum::Default
                         ? Can_Skip_Animation_Default
                         : playerCanSkipAnimation == PlayerCanSkipEnum::Yes;
    moveSpeed_ = customSpeed < 0 ? Animating_Default_Speed : customSpeed;
    lerpPosition_ = point;
    moving_ = true;
    if (const float zoom = ResolveZoom(customZoom); zoom > 0) lerpZoom_ = zoom;
    Trace::Log("Animating");
}

void LevelsMenuScrollManager_Template::GoTo_Instant(Vec3 point, float customZoom) {
    if (!IsFree()) {
        return Trace::LogWarning(
            "ScrollManager: Has llamado a la versión de Vector3 de 'GoTo_Instant', Esto no es posible en el "
            "Modo 'Fixed'");
    }
    Owner().SetWorldPosition(point);
    // The target has to follow, or the next update would move the camera back towards the old one.
    lerpPosition_ = point;
    moving_ = false;
    lerpZoom_.reset();
    if (const float zoom = ResolveZoom(customZoom); zoom > 0) SetCameraSize(zoom);
}

/// `side` runs from -1 to 1 across the page.
Vec3 LevelsMenuScrollManager_Template::SideOfPage(int pageIndex, Vec2 side) const {
    const TileCanvas* page = PageAt(Clamped(pageIndex));
    if (!page) return Owner().WorldPosition();
    const Vec2 center = page->Owner().WorldPosition();
    return {center + side * page->Owner().WorldRect().Size() / 2.f, Owner().WorldPosition().z};
}

// Places the camera so that the top of its view meets the top of the page, taking `zoom` as half
// the height of the view. For a page 20 high and a zoom of 5, the side is 1 - 10 / 20 = 0.5, which
// is 5 above the centre.
Vec3 LevelsMenuScrollManager_Template::TopPositionOfCanvasForCamera(int CanvasIndex, float zoom) const {
    return SideOfPage(CanvasIndex, {0, 1 - 2 * zoom / PAGE_HEIGHT_WIDTH});
}

Vec3 LevelsMenuScrollManager_Template::BottomPositionOfCanvasForCamera(int CanvasIndex, float zoom) const {
    return SideOfPage(CanvasIndex, {0, 2 * zoom / PAGE_HEIGHT_WIDTH - 1});
}

// Here `zoom` stands for half the width of the view, measured against the page's width.
Vec3 LevelsMenuScrollManager_Template::LeftPositionOfCanvasForCamera(int CanvasIndex, float zoom) const {
    return SideOfPage(CanvasIndex, {2 * zoom / PAGE_WORLD_WIDTH - 1, 0});
}

Vec3 LevelsMenuScrollManager_Template::RightPositionOfCanvasForCamera(int CanvasIndex, float zoom) const {
    return SideOfPage(CanvasIndex, {1 - 2 * zoom / PAGE_WORLD_WIDTH, 0});
}

}  // namespace game
