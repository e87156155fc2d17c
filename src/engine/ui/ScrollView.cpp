#include "engine/ui/ScrollView.h"

#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"

namespace engine {
namespace {

/// Content that exceeds the view by fewer units fits.
constexpr float kLeastRange = 0.5f;
/// Smaller moves are rounding errors, which must not cause a frame to be drawn.
constexpr float kLeastMove = 0.01f;
/// The share of the view that a notch of the wheel scrolls.
constexpr float kWheelStep = 0.15f;
/// Rates per second: at which the speed follows the finger, and at which a glide dies down.
constexpr float kFollowRate = 25;
constexpr float kFriction = 3.5f;
/// Units per second below which a glide stops.
constexpr float kRestSpeed = 15;

/// Between an offset and a move of the content, either way.
constexpr Vec2 kOffsetToMove{-1, 1};

}  // namespace

Vec2 ScrollView::Progress() const {
    const Vec2 range = Range();
    const Vec2 offset = Content ? ShownOffset() : Vec2(0);
    return {range.x > 0 ? Clamp01(offset.x / range.x) : 0, range.y > 0 ? Clamp01(offset.y / range.y) : 0};
}

void ScrollView::SetProgress(Vec2 progress) {
    Canvas::ForceUpdateAll();
    Settle();
    velocity_ = {0, 0};
    ScrollBy(progress * Range() - offset_);
}

void ScrollView::Reveal(const Object& item) {
    Canvas::ForceUpdateAll();
    velocity_ = {0, 0};
    const Rect view = Owner().LocalRect();
    const Rect bounds = BoundsOf(item);
    // The top left corner wins when the item is larger than the view.
    ScrollBy({std::min(std::max(bounds.Max().x - view.Max().x, 0.f), bounds.x - view.x),
              std::min(std::max(view.y - bounds.y, 0.f), view.Max().y - bounds.Max().y)});
}

void ScrollView::Settle() {
    ScrollBy({0, 0});
}

bool ScrollView::TakesDrag(const PointerData& pointer) const {
    const Vec2 range = Range();
    const Vec2 travel = glm::abs(pointer.Position - pointer.PressPosition);
    return (range.x > 0 && travel.x >= travel.y) || (range.y > 0 && travel.y >= travel.x);
}

void ScrollView::OnBeginDrag(const PointerData& pointer) {
    grip_ = pointer.PressPosition;
}

void ScrollView::OnDrag(const PointerData& pointer) {
    if (!grip_) return;
    const Affine toLocal = LocalToScreen(Owner()).Inverse();
    const Vec2 distance = (toLocal * pointer.Position - toLocal * *grip_) * kOffsetToMove;
    grip_ = pointer.Position;
    draggedThisFrame_ = distance;
    ScrollBy(distance);
}

void ScrollView::OnEndDrag(const PointerData&) {
    grip_.reset();
    if (Input::PointerCanceled()) velocity_ = {0, 0};
}

void ScrollView::OnWheel(float notches) {
    velocity_ = {0, 0};
    const Vec2 axis = Range().y > 0 ? Vec2(0, 1) : Vec2(1, 0);
    ScrollBy(-notches * kWheelStep * Owner().Size() * axis);
}

void ScrollView::OnUpdate() {
    const float seconds = Time::RealDelta();
    const Vec2 dragged = std::exchange(draggedThisFrame_, {0, 0});
    if (grip_) {
        if (seconds > 0) velocity_ = Lerp(velocity_, dragged / seconds, 1 - std::exp(-kFollowRate * seconds));
    } else if (velocity_ != Vec2(0)) {
        Glide(seconds);
    }
}

void ScrollView::OnDisable() {
    grip_.reset();
    velocity_ = {0, 0};
}

void ScrollView::Glide(float seconds) {
    const bool caught = Input::PointerPressed() && ScreenRect(Owner()).Contains(Input::PointerPosition());
    if (caught || glm::length(velocity_) < kRestSpeed) {
        velocity_ = {0, 0};
        return;
    }
    const float kept = std::exp(-kFriction * seconds);
    ScrollBy(velocity_ * (1 - kept) / kFriction);
    velocity_ *= kept;
}

// Not by way of the world, which collapses while a panel grows from nothing.
Rect ScrollView::BoundsOf(const Object& object) const {
    Affine toView;
    for (const Object* step = &object; step != &Owner() && step->Parent(); step = step->Parent()) {
        toView = step->LocalToParent(step->Parent()->LocalRect()) * toView;
    }
    return toView.Bounds(object.LocalRect());
}

Vec2 ScrollView::Range() const {
    if (!Content) return {0, 0};
    const Vec2 excess = BoundsOf(*Content).Size() - Owner().Size();
    return {Horizontal && excess.x > kLeastRange ? excess.x : 0,
            Vertical && excess.y > kLeastRange ? excess.y : 0};
}

Vec2 ScrollView::ShownOffset() const {
    const Rect view = Owner().LocalRect();
    const Rect content = BoundsOf(*Content);
    return {view.x - content.x, content.Max().y - view.Max().y};
}

void ScrollView::ScrollBy(Vec2 distance) {
    if (!Content) return;
    const Vec2 range = Range();
    const Vec2 shown = ShownOffset();
    if (leftAt_ && *leftAt_ != Content->Position) offset_ = shown;
    offset_ = glm::clamp(offset_ + distance, Vec2(0), range);
    for (const int axis : {0, 1}) {
        const float change = range[axis] > 0 ? offset_[axis] - shown[axis] : -shift_[axis];
        if (std::abs(change) < kLeastMove) continue;
        shift_[axis] += change;
        Content->Position[axis] += change * kOffsetToMove[axis];
    }
    leftAt_ = Content->Position;
}

}  // namespace engine
