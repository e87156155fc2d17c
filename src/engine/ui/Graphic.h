#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace engine {

class DrawList;
struct Mesh;

/// What a canvas draws in an object's rectangle. This base draws nothing, which makes an invisible
/// touch area of it.
class Graphic : public Component {
public:
    Color Tint;
    /// The pointer stops here, also when the graphic is transparent.
    bool CatchesPointer = false;

    /// Adds itself; `rect` is the object's local rectangle.
    virtual void Draw(DrawList& /*list*/, const Rect& /*rect*/) {}
};

/// Rewrites the vertices of the image on its object whenever that is drawn.
class MeshEffect : public Component {
public:
    virtual void ModifyMesh(Mesh& mesh, const Rect& rect) = 0;
};

}  // namespace engine
