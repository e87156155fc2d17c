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
    bool operator==(const Mesh&) const = default;
};

}  // namespace engine
