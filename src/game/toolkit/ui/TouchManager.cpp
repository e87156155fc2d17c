/*
 * Reads the first touch and sorts it into a drag, a hold or a swipe, keeping what it knows of that
 * touch in gesture_. Detect asks GetTouchInput for a reading, which hands the touch to the method
 * for its phase; those methods change gesture_.Type, and Detect turns the resulting type into a
 * signal. OnTouch is the exception, raised straight from the began and ended phases. The CanBe
 * flags only go from true to false during a touch, and BeganPhase sets them again.
 */
#include "game/toolkit/ui/TouchManager.h"

#include "engine/input/Screen.h"

namespace game {
namespace {

// The least dot product that gives a direction.
constexpr float eightDirAngle = 0.906f;
// Compared with the cosine of the angle to an axis, so 0.5 admits 60 degrees on either side. Up
// and Down are tried first and take that much; Right and Left get the rest, and the diagonals are
// never reached.
constexpr float fourDirAngle = 0.5f;

constexpr float defaultDPI = 72;
constexpr float dpcmFactor = 2.54f;

// The axes come first, so the diagonals, being longer, get only what those leave.
constexpr std::pair<Swipe, Vec2> cardinalDirections[] = {
    {Swipe::Up, {0, 1}},         {Swipe::Down, {0, -1}},      {Swipe::Right, {1, 0}},
    {Swipe::Left, {-1, 0}},      {Swipe::UpRight, {1, 1}},    {Swipe::UpLeft, {-1, 1}},
    {Swipe::DownRight, {1, -1}}, {Swipe::DownLeft, {-1, -1}},
};

// Looks at one axis alone: with horizontal directions a way of (-5, 400) is still Left.
Swipe BySign(float value, Swipe negative, Swipe positive) {
    if (value == 0) return Swipe::None;
    return value < 0 ? negative : positive;
}

Swipe FirstCardinal(Vec2 way, float leastDot) {
    for (const auto& [direction, cardinal] : cardinalDirections) {
        // Scaling the limit by the length spares normalizing, and a zero way yields None. With
        // eight directions, (1, 1) gives 1 against Up, below 0.906 * 1.41 = 1.28, but 2 against
        // UpRight, which passes.
        if (glm::dot(way, cardinal) > leastDot * glm::length(way)) return direction;
    }
    return Swipe::None;
}

}  // namespace

void TouchManager::OnCreate() {
    if (!ClaimInstance(this)) {
        SetEnabled(false);
        Destroy();
    }
    // A screen that reports no density counts as 72 dots per inch, or about 28.3 per centimetre,
    // which makes the default swipe length about 85 pixels.
    dotsPerCentimetre_ = (Screen::Dpi() > 0 ? Screen::Dpi() : defaultDPI) / dpcmFactor;
}

void TouchManager::OnUpdate() {
    if (!(OnSwipeDetected.Empty() && OnDrag.Empty() && OnHold.Empty() && OnTouch.Empty())) Detect();
}

bool TouchManager::IsSwipingDirection(Swipe direction) {
    Detect();
    return swipeDirection_ == direction;
}

Swipe TouchManager::GetSwipeDirByTouch(Vec2 way) const {
    switch (touchDirectionsForSwipe) {
        case TouchDirectionsForSwipe::horizontalDirections: return BySign(way.x, Swipe::Left, Swipe::Right);
        case TouchDirectionsForSwipe::verticalDirections: return BySign(way.y, Swipe::Down, Swipe::Up);
        case TouchDirectionsForSwipe::eightDirections: return FirstCardinal(way, eightDirAngle);
        case TouchDirectionsForSwipe::fourDirections: break;
    }
    return FirstCardinal(way, fourDirAngle);
}

void TouchManager::Detect() {
    const auto raiseDrag = [&](DragType type) {
        OnDrag.Raise(gesture_.LastPosition, gesture_.FirstPosition, type);
    };
    switch (GetTouchInput()) {
        case TouchType::None: swipeDirection_ = Swipe::None; break;
        case TouchType::DragBegin: raiseDrag(DragType::DragBegin); break;
        case TouchType::Drag: raiseDrag(DragType::Drag); break;
        case TouchType::DragEnds: raiseDrag(DragType::DragEnds); break;
        case TouchType::Swipe: FireSwipe(); break;
        case TouchType::Hold: OnHold.Raise(gesture_.LastPosition); break;
    }
}

TouchType TouchManager::GetTouchInput() {
    // A hold lasts for one reading. It is cleared here, and StationaryPhase has already turned
    // CanBeHold off, so the same touch can't report it again but may still become a drag.
    if (Input::Touches().empty() || gesture_.Type == TouchType::Hold) gesture_.Type = TouchType::None;
    if (Input::Touches().empty()) return gesture_.Type;

    const Touch touch = Input::Touches().front();
    switch (touch.Phase) {
        case TouchPhase::Began: BeganPhase(touch.Position); break;
        case TouchPhase::Moved: MovedPhase(touch.Position); break;
        case TouchPhase::Stationary: StationaryPhase(touch.Position); break;
        case TouchPhase::Ended: EndedPhase(touch.Position); break;
        // A cancelled touch closes a running drag but isn't judged as a swipe.
        case TouchPhase::Canceled: EndDrag(touch.Position); break;
    }
    return gesture_.Type;
}

void TouchManager::BeganPhase(Vec2 position) {
    // Replaces the whole record, so the members not named here, Type, SwipeFired and MovedFrames,
    // return to their defaults as well.
    gesture_ = {.FirstPosition = position,
                .LastPosition = position,
                .StartTime = Time::Now(),
                .CanBeHold = true,
                .CanBeDrag = true,
                .CanBeSwipe = true};
    OnTouch.Raise(position, SimpleTouchType::TouchBegin);
}

void TouchManager::MovedPhase(Vec2 position) {
    gesture_.CanBeHold = false;
    gesture_.LastPosition = position;
    ++gesture_.MovedFrames;
    if (Mode == TouchManagerMode::OnlyDrag) return MovedPhase_Drag();
    // With the default of 10, the first nine moved frames only record the position and the tenth
    // judges the touch. OnlyDrag has returned above, so its drags start with the first movement.
    if (gesture_.MovedFrames < CheckSwipeAfterFrames) return;

    if (Mode == TouchManagerMode::OnlySwipe) {
        MovedPhase_Swipe();
    } else {
        MovedPhase_SwipeNDrag();
    }
    if (!ContinuousSwipeCheck) gesture_.CanBeSwipe = false;
}

void TouchManager::MovedPhase_Drag() {
    if (!gesture_.CanBeDrag) return;
    // This test must come before the next one. The other way round, a new drag would pass from
    // None to Drag in one call and DragBegin would never be seen.
    if (gesture_.Type == TouchType::DragBegin) gesture_.Type = TouchType::Drag;
    if (gesture_.Type == TouchType::None) gesture_.Type = TouchType::DragBegin;
}

void TouchManager::MovedPhase_SwipeNDrag() {
    if (MovedPhase_Swipe() && CancelDragAfterSwipe) gesture_.CanBeDrag = false;
    // Cleared whatever the answer was, so in this mode a touch is judged for a swipe while moving
    // only once, even with ContinuousSwipeCheck.
    gesture_.CanBeSwipe = false;
    MovedPhase_Drag();
}

void TouchManager::StationaryPhase(Vec2 position) {
    if (!gesture_.CanBeHold || Time::Now() - gesture_.StartTime <= minHoldTime) return;
    gesture_.CanBeHold = false;
    gesture_.LastPosition = position;
    gesture_.Type = TouchType::Hold;
}

void TouchManager::EndedPhase(Vec2 position) {
    // Comes first because CheckSwipe measures up to the LastPosition set here, and because a touch
    // that was dragged now has the type DragEnds, which CheckSwipe refuses.
    EndDrag(position);
    if (Mode != TouchManagerMode::OnlyDrag && CheckSwipe()) gesture_.Type = TouchType::Swipe;
    OnTouch.Raise(position, SimpleTouchType::TouchEnd);
}

void TouchManager::EndDrag(Vec2 position) {
    gesture_.LastPosition = position;
    if (gesture_.Type == TouchType::DragBegin || gesture_.Type == TouchType::Drag) {
        gesture_.Type = TouchType::DragEnds;
    }
}

bool TouchManager::CheckSwipe() {
    if (gesture_.Type != TouchType::None || !gesture_.CanBeSwipe) return false;
    const Vec2 way = gesture_.LastPosition - gesture_.FirstPosition;
    // At 254 dots per inch a centimetre is 100 pixels, so a way of 250 pixels is 2.5 and fails the
    // default of 3. A failure leaves CanBeSwipe alone, so a longer way can still pass at a later
    // check.
    if (glm::length(way) / dotsPerCentimetre_ < minSwipeLength) return false;
    gesture_.CanBeSwipe = false;
    swipeVelocity_ = way * static_cast<float>(Time::Now() - gesture_.StartTime);
    swipeDirection_ = GetSwipeDirByTouch(way);
    return true;
}

/// Answers whether the touch has just become long enough for a swipe.
bool TouchManager::MovedPhase_Swipe() {
    if (!CheckSwipe()) return false;
    if (ContinuousSwipeCheck) FireSwipe();
    return true;
}

void TouchManager::FireSwipe() {
    // The type stays Swipe until a later reading changes it, and IsSwipingDirection can take
    // several readings in a frame; the flag keeps the signal to one for each touch.
    if (!std::exchange(gesture_.SwipeFired, true)) OnSwipeDetected.Raise(swipeDirection_, swipeVelocity_);
}

}  // namespace game
