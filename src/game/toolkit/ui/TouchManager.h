#pragma once

#include "engine/input/Input.h"
#include "game/foundation/core/Singleton.h"

namespace game {

enum class TouchManagerMode { SwipeNDrag, OnlySwipe, OnlyDrag };
enum class TouchDirectionsForSwipe {
    fourDirections,
    eightDirections,
    horizontalDirections,
    verticalDirections
};
enum class Swipe { None, Up, Down, Left, Right, UpLeft, UpRight, DownLeft, DownRight };
enum class TouchType { None, DragBegin, Drag, DragEnds, Swipe, Hold };
enum class DragType { Drag, DragBegin, DragEnds };
enum class SimpleTouchType { TouchBegin, TouchEnd };

/// Turns the first finger, or the mouse, into touch, drag, hold and swipe events. Positions are screen
/// pixels. It reads nothing while no event has a listener, and a second manager removes itself.
class TouchManager : public Component, public Instance<TouchManager> {
public:
    TouchManagerMode Mode = TouchManagerMode::SwipeNDrag;
    /// Centimetres.
    float minSwipeLength = 3;
    /// Seconds of game time.
    float minHoldTime = 1;
    TouchDirectionsForSwipe touchDirectionsForSwipe = TouchDirectionsForSwipe::fourDirections;
    /// A touch that was long enough for a swipe when it was judged does not go on as a drag.
    bool CancelDragAfterSwipe = true;
    /// A touch is judged at this frame of movement.
    int CheckSwipeAfterFrames = 10;
    /// Reports a swipe while the finger is still moving. Off, only a touch that ends before it is judged
    /// can be a swipe.
    bool ContinuousSwipeCheck = false;

    /// Once for a touch, with the way that it went multiplied by its duration.
    static inline Signal<Swipe, Vec2> OnSwipeDetected;
    /// Every frame of a drag, with its present and its first position.
    static inline Signal<Vec2, Vec2, DragType> OnDrag;
    /// Once for a touch that has never moved.
    static inline Signal<Vec2> OnHold;
    static inline Signal<Vec2, SimpleTouchType> OnTouch;

    /// As of the last reading.
    bool IsSwiping() const { return swipeDirection_ != Swipe::None; }
    // Each of these takes a new reading, with all its events.
    bool IsSwipingDirection(Swipe direction);
    bool IsSwipingUp() { return IsSwipingDirection(Swipe::Up); }
    bool IsSwipingDown() { return IsSwipingDirection(Swipe::Down); }
    bool IsSwipingLeft() { return IsSwipingDirection(Swipe::Left); }
    bool IsSwipingRight() { return IsSwipingDirection(Swipe::Right); }
    bool IsSwipingUpLeft() { return IsSwipingDirection(Swipe::UpLeft); }
    bool IsSwipingUpRight() { return IsSwipingDirection(Swipe::UpRight); }
    bool IsSwipingDownLeft() { return IsSwipingDirection(Swipe::DownLeft); }
    bool IsSwipingDownRight() { return IsSwipingDirection(Swipe::DownRight); }

    /// With four directions, left and right only take what lies within 30 degrees of the horizontal.
    Swipe GetSwipeDirByTouch(Vec2 way) const;

protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    /// What is known of the present touch.
    struct Gesture {
        Vec2 FirstPosition{0}, LastPosition{0};
        double StartTime = 0;
        TouchType Type = TouchType::None;
        bool CanBeHold = false, CanBeDrag = false, CanBeSwipe = false;
        bool SwipeFired = false;
        int MovedFrames = 0;
    };

    void Detect();
    TouchType GetTouchInput();
    void BeganPhase(Vec2 position);
    void MovedPhase(Vec2 position);
    void MovedPhase_SwipeNDrag();
    bool MovedPhase_Swipe();
    void MovedPhase_Drag();
    void StationaryPhase(Vec2 position);
    void EndedPhase(Vec2 position);
    void EndDrag(Vec2 position);
    bool CheckSwipe();
    void FireSwipe();

    float dotsPerCentimetre_ = 1;
    Gesture gesture_;
    Swipe swipeDirection_ = Swipe::None;
    Vec2 swipeVelocity_{0};
};

}  // namespace game
