#include "engine/render/Mesh.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>

namespace engine {
namespace {

struct Edge {
    /// Both ends, in 64ths of a pixel and in a fixed order, each packed so that they compare as the pair of
    /// their coordinates would: neighbours may meet without sharing vertices.
    std::uint64_t First, Second;
    int From, To;
    /// The triangle's third corner.
    int Inner;

    bool SamePlace(const Edge& other) const { return First == other.First && Second == other.Second; }
    bool operator<(const Edge& other) const {
        return First != other.First ? First < other.First : Second < other.Second;
    }
};

float Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

/// As `std::lround`, halves away from zero, without a call for each; within the range of 32 bits.
std::int32_t Rounded(float value) {
    const double exact = double(value);
    return std::int32_t(std::clamp(exact + std::copysign(0.5, exact), double(INT32_MIN), double(INT32_MAX)));
}

/// Orders as signed numbers do.
std::uint32_t Biased(std::int32_t value) {
    return std::uint32_t(value) ^ 0x80000000u;
}

std::int32_t Unbiased(std::uint32_t value) {
    return std::int32_t(value ^ 0x80000000u);
}

std::uint64_t PlaceOf(Vec2 position) {
    return std::uint64_t(Biased(Rounded(position.x * 64))) << 32 | Biased(Rounded(position.y * 64));
}

/// `places` holds the `PlaceOf` each vertex.
Edge MakeEdge(const std::vector<std::uint64_t>& places, int from, int to, int inner) {
    std::uint64_t first = places[std::size_t(from)], second = places[std::size_t(to)];
    if (second < first) std::swap(first, second);
    return {first, second, from, to, inner};
}

/// The edges that only one triangle has, into `outline`; `edges` and `places` are room to work in.
void FindOutline(const Mesh& mesh, std::vector<Edge>& edges, std::vector<std::uint64_t>& places,
                 std::vector<Edge>& outline) {
    edges.clear();
    outline.clear();
    // A vertex is a corner of several triangles.
    places.resize(mesh.Vertices.size());
    for (std::size_t index = 0; index < places.size(); ++index)
        places[index] = PlaceOf(mesh.Vertices[index].Position);
    for (std::size_t at = 0; at + 2 < mesh.Indices.size(); at += 3) {
        const int a = mesh.Indices[at], b = mesh.Indices[at + 1], c = mesh.Indices[at + 2];
        const Vec2 corner = mesh.Vertices[std::size_t(a)].Position;
        if (Cross(mesh.Vertices[std::size_t(b)].Position - corner,
                  mesh.Vertices[std::size_t(c)].Position - corner) == 0)
            continue;
        edges.insert(edges.end(),
                     {MakeEdge(places, a, b, c), MakeEdge(places, b, c, a), MakeEdge(places, c, a, b)});
    }
    std::sort(edges.begin(), edges.end());
    for (std::size_t at = 0; at < edges.size(); ++at) {
        const bool shared = (at > 0 && edges[at - 1].SamePlace(edges[at])) ||
                            (at + 1 < edges.size() && edges[at + 1].SamePlace(edges[at]));
        if (!shared) outline.push_back(edges[at]);
    }
}

Vec2 OutwardNormal(const Mesh& mesh, const Edge& edge) {
    const Vec2 from = mesh.Vertices[std::size_t(edge.From)].Position;
    const Vec2 along = glm::normalize(mesh.Vertices[std::size_t(edge.To)].Position - from);
    const bool innerOnLeft = Cross(along, mesh.Vertices[std::size_t(edge.Inner)].Position - from) > 0;
    return innerOnLeft ? Vec2(along.y, -along.x) : Vec2(-along.y, along.x);
}

bool IsSlanted(const Edge& edge) {
    const auto x = [](std::uint64_t place) { return std::int64_t(Unbiased(std::uint32_t(place >> 32))); };
    const auto y = [](std::uint64_t place) { return std::int64_t(Unbiased(std::uint32_t(place))); };
    return std::abs(x(edge.First) - x(edge.Second)) > 1 && std::abs(y(edge.First) - y(edge.Second)) > 1;
}

}  // namespace

void Mesh::AddQuad(const Rect& area, Color tint, const Rect& uv) {
    const int first = int(Vertices.size());
    for (const Vec2 corner : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(1, 0)}) {
        Vertices.push_back({area.Min() + area.Size() * corner, tint, uv.Min() + uv.Size() * corner});
    }
    for (const int corner : {0, 1, 2, 2, 3, 0}) Indices.push_back(first + corner);
}

void Mesh::Feather(float width) {
    // Kept from mesh to mesh, as a moving line feathers many small ones in every frame.
    thread_local std::vector<Edge> edges, outline;
    thread_local std::vector<std::uint64_t> places;
    FindOutline(*this, edges, places, outline);
    if (std::ranges::none_of(outline, IsSlanted)) return;

    struct Corner {
        Vec2 Normals{0};
        float Edges = 0;
        int Outer = -1;
    };
    thread_local std::vector<Corner> corners;
    corners.assign(Vertices.size(), {});
    for (const Edge& edge : outline) {
        const Vec2 normal = OutwardNormal(*this, edge);
        for (const int end : {edge.From, edge.To}) {
            corners[end].Normals += normal;
            ++corners[end].Edges;
        }
    }
    Vertices.reserve(Vertices.size() + std::size_t(std::ranges::count_if(
                                           corners, [](const Corner& corner) { return corner.Edges > 0; })));
    for (std::size_t index = 0; index < corners.size(); ++index) {
        Corner& corner = corners[index];
        if (corner.Edges == 0) continue;
        // A mitre, so that the bands of two edges meet without a notch; a sharp one is cut short.
        const Vec2 mean = corner.Normals / corner.Edges;
        const Vec2 mitre = mean / std::max(glm::dot(mean, mean), 0.25f);
        const Vertex inner = Vertices[index];
        corner.Outer = int(Vertices.size());
        Vertices.push_back({inner.Position + mitre * width, inner.Tint.WithAlpha(0), inner.Uv});
    }
    Indices.reserve(Indices.size() + 6 * outline.size());
    for (const Edge& edge : outline) {
        const int from = corners[edge.From].Outer, to = corners[edge.To].Outer;
        Indices.insert(Indices.end(), {edge.From, edge.To, from, from, edge.To, to});
    }
}

}  // namespace engine
