/*
 * Builds triangle meshes and softens their outlines. A fringe starts from the edges that belong to
 * a single triangle, found by sorting all edges by their rounded ends so that shared ones lie side
 * by side. Each outline vertex then gets a transparent twin pushed outwards, and two triangles per
 * outline edge fill the band between them. Existing vertices and indices keep their places; the
 * fringe is only appended.
 */
#include "engine/render/Mesh.h"

#include <array>

namespace engine {
namespace {

struct Edge {
    /// Both ends, rounded and in a fixed order: neighbours may meet without sharing vertices.
    std::array<long, 4> Place;
    // Vertex indices in the triangle's own order, which the swap in Place does not touch.
    int From, To;
    /// The triangle's third corner.
    int Inner;
};

float Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

// Ends are compared in steps of 1/64, so 10.001 and 10.002 both become 640 and match.
Edge MakeEdge(const Mesh& mesh, int from, int to, int inner) {
    const auto rounded = [&](int index) {
        const Vec2 position = mesh.Vertices[index].Position;
        return std::pair(std::lround(position.x * 64), std::lround(position.y * 64));
    };
    auto first = rounded(from), second = rounded(to);
    if (second < first) std::swap(first, second);
    return {{first.first, first.second, second.first, second.second}, from, to, inner};
}

/// The edges that only one triangle has, into `outline`. `edges` is room to sort them in. Both are kept by
/// the caller from mesh to mesh, as a mesh that changes every frame is feathered every frame.
void Outline(const Mesh& mesh, std::vector<Edge>& edges, std::vector<Edge>& outline) {
    edges.clear();
    outline.clear();
    for (std::size_t at = 0; at + 2 < mesh.Indices.size(); at += 3) {
        const int a = mesh.Indices[at], b = mesh.Indices[at + 1], c = mesh.Indices[at + 2];
        const Vec2 corner = mesh.Vertices[a].Position;
        // A triangle without area has no inner side to tell outwards from, and its edges could
        // pass for a neighbour's and hide a real outline.
        if (Cross(mesh.Vertices[b].Position - corner, mesh.Vertices[c].Position - corner) == 0) continue;
        edges.insert(edges.end(),
                     {MakeEdge(mesh, a, b, c), MakeEdge(mesh, b, c, a), MakeEdge(mesh, c, a, b)});
    }
    std::sort(edges.begin(), edges.end(), [](const Edge& a, const Edge& b) { return a.Place < b.Place; });

    for (std::size_t at = 0; at < edges.size(); ++at) {
        const bool shared = (at > 0 && edges[at - 1].Place == edges[at].Place) ||
                            (at + 1 < edges.size() && edges[at + 1].Place == edges[at].Place);
        if (!shared) outline.push_back(edges[at]);
    }
}

// With the edge along (1, 0) and the inner corner at (0, 1), the cross product is 1, so the normal
// is (0, -1), away from the triangle.
Vec2 OutwardNormal(const Mesh& mesh, const Edge& edge) {
    const Vec2 from = mesh.Vertices[edge.From].Position;
    const Vec2 along = glm::normalize(mesh.Vertices[edge.To].Position - from);
    const bool innerOnLeft = Cross(along, mesh.Vertices[edge.Inner].Position - from) > 0;
    return innerOnLeft ? Vec2(along.y, -along.x) : Vec2(-along.y, along.x);
}

bool IsSlanted(const Edge& edge) {
    return std::abs(edge.Place[0] - edge.Place[2]) > 1 && std::abs(edge.Place[1] - edge.Place[3]) > 1;
}

}  // namespace

void Mesh::AddQuad(const Rect& area, Color tint, const Rect& uv) {
    const int first = int(Vertices.size());
    for (const Vec2 corner : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(1, 0)}) {
        Vertices.push_back({area.Min() + area.Size() * corner, tint, uv.Min() + uv.Size() * corner});
    }
    // Both triangles use the diagonal from 0 to 2, so Outline drops it as shared.
    for (const int corner : {0, 1, 2, 2, 3, 0}) Indices.push_back(first + corner);
}

void Mesh::Feather(float width) {
    struct Corner {
        Vec2 Normals{0};
        float Edges = 0;
        int Outer = -1;
    };
    thread_local std::vector<Edge> edges, outline;
    thread_local std::vector<Corner> corners;
    Outline(*this, edges, outline);
    if (std::ranges::none_of(outline, IsSlanted)) return;

    corners.assign(Vertices.size(), {});
    int outerCorners = 0;
    for (const Edge& edge : outline) {
        const Vec2 normal = OutwardNormal(*this, edge);
        for (const int end : {edge.From, edge.To}) {
            corners[end].Normals += normal;
            // Counts a vertex only when its first edge arrives, so this must come before the
            // increment.
            outerCorners += corners[end].Edges == 0;
            ++corners[end].Edges;
        }
    }
    Vertices.reserve(Vertices.size() + std::size_t(outerCorners));
    Indices.reserve(Indices.size() + 6 * outline.size());
    for (std::size_t index = 0; index < corners.size(); ++index) {
        Corner& corner = corners[index];
        if (corner.Edges == 0) continue;
        // A mitre, so that the bands of two edges meet without a notch; a sharp one is cut short.
        const Vec2 mean = corner.Normals / corner.Edges;
        // Normals (1, 0) and (0, 1) have the mean (0.5, 0.5), whose square is 0.5, giving (1, 1):
        // one width out from both edges. The floor of 0.25 keeps the mitre within two widths.
        const Vec2 mitre = mean / std::max(glm::dot(mean, mean), 0.25f);
        const Vertex inner = Vertices[index];
        corner.Outer = int(Vertices.size());
        Vertices.push_back({inner.Position + mitre * width, inner.Tint.WithAlpha(0), inner.Uv});
    }
    for (const Edge& edge : outline) {
        const int from = corners[edge.From].Outer, to = corners[edge.To].Outer;
        Indices.insert(Indices.end(), {edge.From, edge.To, from, from, edge.To, to});
    }
}

}  // namespace engine
