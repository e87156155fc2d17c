#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace engine {

/// An area of the world that point queries find, in its object's local units.
class BoxCollider : public Component {
public:
    /// Objects on this layer are never found.
    static constexpr int kIgnoreLayer = 2;

    Vec2 Size{1, 1};
    Vec2 Offset{0, 0};

    /// The live collider at a world point that is nearest the camera, or null.
    static BoxCollider* At(Vec2 point);
};

}  // namespace engine
