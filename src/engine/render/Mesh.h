#pragma once

#include <vector>

#include "engine/core/Math.h"

namespace engine {

struct Vertex {
    Vec2 Position{0};
    Color Tint;
    /// Fractions of the sprite, from its bottom left.
    Vec2 Uv{0};

    bool operator==(const Vertex&) const = default;
};

/// Triangles, three indices each.
struct Mesh {
    std::vector<Vertex> Vertices;
    std::vector<int> Indices;

    void AddQuad(const Rect& area, Color tint, const Rect& uv = {0, 0, 1, 1});
    /// Fringes the outline with a band that fades out over `width`, which hides the steps of slanted
    /// edges. A mesh whose outline is all upright or level stays as it is.
    void Feather(float width);
    bool operator==(const Mesh&) const = default;
};

}  // namespace engine
