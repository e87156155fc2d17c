#pragma once

#include "engine/scene/Object.h"

namespace engine {

struct PointerData {
    /// Screen pixels.
    Vec2 Position{0};
    Vec2 PressPosition{0};
    Vec2 Delta{0};
    /// The object whose graphic lies under the pointer.
    Ref<Object> Hit;
};

/// For components that want presses. The notifications go to the live handlers of the nearest object, from
/// the graphic under the pointer upwards, that has any. The release goes where the press went; the click
/// follows it when the pointer is still over that object and no drag took the press away. Enter and exit go
/// to every object on the way up; the exit also comes when a finger lifts or the object is deactivated. A
/// cancelled press gets its exit, then its release, and no click.
class PointerHandler {
public:
    virtual void OnPointerEnter(const PointerData&) {}
    virtual void OnPointerExit(const PointerData&) {}
    virtual void OnPointerDown(const PointerData&) {}
    virtual void OnPointerUp(const PointerData&) {}
    virtual void OnPointerClick(const PointerData&) {}

protected:
    ~PointerHandler() = default;
};

/// For components that want drags, found in the same way. When a drag begins on another object than the
/// pressed one, the pressed one gets an exit and then its release, and no click.
class DragHandler {
public:
    /// False leaves the drag, or the wheel, to the handlers farther up. Asked again as the pointer moves on.
    virtual bool TakesDrag(const PointerData&) const { return true; }
    virtual void OnBeginDrag(const PointerData&) {}
    virtual void OnDrag(const PointerData&) {}
    virtual void OnEndDrag(const PointerData&) {}
    virtual void OnWheel(float /*notches*/) {}

protected:
    ~DragHandler() = default;
};

/// Takes presses on its object so that nothing above it in the tree gets them, and passes on clicks.
class ClickArea : public Component, public PointerHandler {
public:
    Signal<> OnClick;

    void OnPointerClick(const PointerData&) override { OnClick.Raise(); }
};

namespace Pointer {

/// The object of the topmost graphic that catches the pointer at a screen position, or null.
Object* HitAt(Vec2 position);
/// Sends this frame's notifications. For the frame's own use.
void Dispatch();

/// While set, a frame looks for what lies under a pointer only when the pointer moved, pressed, lifted or
/// turned the wheel, or `ScreenChanged` was called since, or `ScreenChangedWithin` an area around it;
/// otherwise every frame. A window that tells of every change that it draws sets it.
inline bool CastsOnlyOnChange = false;
/// What is drawn has changed, so something else may lie under the pointer.
void ScreenChanged();
/// What is drawn has changed within an area of the screen, where something else may now lie.
void ScreenChangedWithin(const Rect& area);

}  // namespace Pointer
}  // namespace engine
