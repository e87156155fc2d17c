#pragma once

#include "engine/render/Drawable.h"
#include "engine/render/Sprite.h"

namespace engine {

/// A sprite in the world, centred on its object.
class SpriteRenderer : public Drawable {
public:
    Sprite Picture;
    Color Tint;
    /// Local units.
    Vec2 Size{1, 1};
    /// Above 0, the sprite is sliced, and one unit of its border takes this many local units.
    float BorderScale = 0;

    void Draw(DrawList& list) const override;
};

}  // namespace engine
