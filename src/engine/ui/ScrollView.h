#pragma once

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
};

}  // namespace engine
