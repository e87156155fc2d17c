#pragma once

#include <functional>

#include "engine/render/Mesh.h"
#include "game/Prelude.h"

// Colours only blend between vertices, so an effect whose colour turns inside a triangle cuts it there.

namespace game {

/// A linear function of a vertex's position. A mesh is cut along the line on which it is 0.
using MeshSlope = std::function<float(const Vertex&)>;

/// The part of `mesh` in which `slope` is not negative.
Mesh CutMesh(const Mesh& mesh, const MeshSlope& slope);
/// The whole of `mesh`, with no triangle that crosses the line.
Mesh SplitMesh(const Mesh& mesh, const MeshSlope& slope);

}  // namespace game
