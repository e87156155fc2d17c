/*
 * Clips each triangle by walking its sides and adding a blended vertex where the slope changes
 * sign. CutMesh keeps one side of the line, and SplitMesh joins both by cutting again with the
 * slope negated.
 */
#include "game/toolkit/ui/MeshCutting.h"

namespace game {
namespace {

Vertex Between(const Vertex& from, const Vertex& to, float share) {
    return {Lerp(from.Position, to.Position, share), Lerp(from.Tint, to.Tint, share),
            Lerp(from.Uv, to.Uv, share)};
}

void AddCut(Mesh& kept, const Mesh& mesh, const MeshSlope& slope) {
    for (std::size_t at = 0; at + 2 < mesh.Indices.size(); at += 3) {
        const int first = int(kept.Vertices.size());
        for (std::size_t side = 0; side < 3; ++side) {
            const Vertex& from = mesh.Vertices[mesh.Indices[at + side]];
            const Vertex& to = mesh.Vertices[mesh.Indices[at + (side + 1) % 3]];
            const float before = slope(from), after = slope(to);
            if (before >= 0) kept.Vertices.push_back(from);
            // The share marks where the slope reaches 0: from 3 to -1 it is 3 / 4 of the way.
            // Strictly opposite signs keep the divisor from being 0, and a corner that lies on the
            // line is not added twice.
            if (before * after < 0) kept.Vertices.push_back(Between(from, to, before / (before - after)));
        }
        // Joins what is left as a fan around its first vertex: four vertices make two triangles,
        // and fewer than three make none.
        for (int corner = first + 2; corner < std::ssize(kept.Vertices); ++corner)
            kept.Indices.insert(kept.Indices.end(), {first, corner - 1, corner});
    }
}

}  // namespace

Mesh CutMesh(const Mesh& mesh, const MeshSlope& slope) {
    Mesh kept;
    AddCut(kept, mesh, slope);
    return kept;
}

Mesh SplitMesh(const Mesh& mesh, const MeshSlope& slope) {
    const auto reaches = [&](float side) {
        return std::ranges::any_of(mesh.Vertices,
                                   [&](const Vertex& vertex) { return side * slope(vertex) > 0; });
    };
    // A mesh that at most touches the line is returned as it is, which keeps its shared vertices;
    // cutting gives each triangle its own.
    if (!reaches(1) || !reaches(-1)) return mesh;
    Mesh split = CutMesh(mesh, slope);
    AddCut(split, mesh, [&](const Vertex& vertex) { return -slope(vertex); });
    return split;
}

}  // namespace game
