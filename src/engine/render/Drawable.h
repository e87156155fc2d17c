#pragma once

#include <span>

#include "engine/scene/Component.h"

namespace engine {

class DrawList;

/// Something drawn in the world, outside any canvas. A camera draws the live ones by sorting order, then
/// from far to near, then in the order of the tree.
class Drawable : public Component {
public:
    int SortingOrder = 0;
    /// Drawables that name the same object here and follow one another in the drawing order are drawn as
    /// one, on whole pixels from where that object lies: while only that place changes, as when a stack of
    /// cards is carried, they cost the pixels of one picture.
    Ref<Object> DrawnWith;

    Drawable();
    ~Drawable() override;

    /// Every drawable, live or not.
    static std::span<const Drawable* const> All();

    /// Adds itself in its object's local units.
    virtual void Draw(DrawList& list) const = 0;

private:
    std::size_t index_;
};

}  // namespace engine
