#pragma once

#include <optional>

#include "engine/ui/Pointer.h"

namespace engine {

/// Moves `Content` within its object's rectangle by drag, glide and wheel, on real time. The object also
/// needs a `ClipRect` and a graphic that catches the pointer. Content that fits does not scroll and takes
/// no press away from a button.
class ScrollView : public Component, public DragHandler {
public:
    Ref<Object> Content;
    bool Horizontal = false;
    bool Vertical = true;

    /// From (0, 0) at the top left to (1, 1) at the bottom right.
    Vec2 Progress() const;
    void SetProgress(Vec2 progress);
    /// Scrolls no farther than is needed to show an object of the content.
    void Reveal(const Object& item);
    /// Keeps the content in range after a change of size. For the layout pass.
    void Settle();

    bool TakesDrag(const PointerData& pointer) const override;
    void OnBeginDrag(const PointerData& pointer) override;
    void OnDrag(const PointerData& pointer) override;
    void OnEndDrag(const PointerData& pointer) override;
    void OnWheel(float notches) override;

protected:
    void OnUpdate() override;
    void OnDisable() override;

private:
    // Offsets are in the view's units, and grow as the view moves right and down over the content.

    Rect BoundsOf(const Object& object) const;
    Vec2 Range() const;
    Vec2 ShownOffset() const;
    void ScrollBy(Vec2 distance);
    void Glide(float seconds);

    Vec2 offset_{0};
    /// How far scrolling has moved the content from where it was built.
    Vec2 shift_{0};
    /// Where the content was left, to notice when someone else has moved it.
    std::optional<Vec3> leftAt_;
    Vec2 velocity_{0};
    Vec2 draggedThisFrame_{0};
    /// The pointer's last place, during a drag.
    std::optional<Vec2> grip_;
};

}  // namespace engine
