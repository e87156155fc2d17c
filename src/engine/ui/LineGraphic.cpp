#include "engine/ui/LineGraphic.h"

#include <array>
#include <span>

#include "engine/render/DrawList.h"

namespace engine {
namespace {

/// Rungs a side of a round end: at most as many as a large one needs, and at least enough for a dot of a
/// pixel or two.
constexpr int kCapSteps = 8, kLeastCapSteps = 3;
/// How far the polygon of a round end may fall inside its circle, in pixels: a small dot needs far fewer
/// rungs than a wide line for the same look, and each rung costs triangles to fill and fringe.
constexpr float kMostSagPixels = 1.0f / 16;
constexpr float kTiny = 1e-2f;
/// How far a sharp corner may stick out, in half thicknesses.
constexpr float kMaxMitre = 2;
/// A dashed line is drawn in meshes of about this many vertices, whole dashes each, so that when its pattern
/// moves only the boxes along it are repainted, not the box around all of it. A few dots make a piece.
constexpr std::size_t kPieceVertices = 64;

Vec2 LeftOf(Vec2 direction) {
    return {-direction.y, direction.x};
}

/// Points joined into one stretch, and measured along it.
class Path {
public:
    explicit Path(std::span<const Vec2> points) {
        for (const Vec2 point : points) {
            const float step = points_.empty() ? 0 : glm::distance(points_.back(), point);
            if (!points_.empty() && step < kTiny) continue;
            distances_.push_back(Length() + step);
            points_.push_back(point);
        }
    }

    float Length() const { return distances_.empty() ? 0 : distances_.back(); }

    /// The part between two distances, into `part`; a dot when they are the same.
    void Part(float from, float to, std::vector<Vec2>& part) const {
        part.assign(1, At(from));
        for (std::size_t next = EndOfSegment(from + kTiny); distances_[next] < to - kTiny; ++next) {
            part.push_back(points_[next]);
        }
        if (to - from >= kTiny) part.push_back(At(to));
    }

private:
    std::size_t EndOfSegment(float distance) const {
        return std::upper_bound(distances_.begin() + 1, distances_.end() - 1, distance) - distances_.begin();
    }

    Vec2 At(float distance) const {
        const std::size_t end = EndOfSegment(distance);
        const float share = (distance - distances_[end - 1]) / (distances_[end] - distances_[end - 1]);
        return Lerp(points_[end - 1], points_[end], share);
    }

    std::vector<Vec2> points_;
    std::vector<float> distances_;
};

/// The sine and cosine of each rung's angle in a round end of `steps` rungs a side, from one side to the
/// other, the same for every end of every line.
std::span<const Vec2> CapRungs(int steps) {
    static const auto kTables = [] {
        std::array<std::vector<Vec2>, kCapSteps + 1> tables;
        for (int count = kLeastCapSteps; count <= kCapSteps; ++count) {
            for (int step = 1 - count; step < count; ++step) {
                const float angle = glm::radians(90.f) * float(step) / (float(count) - 0.5f);
                tables[std::size_t(count)].push_back({std::sin(angle), std::cos(angle)});
            }
        }
        return tables;
    }();
    return kTables[std::size_t(steps)];
}

/// The fewest rungs a side that keep a round end of this radius on the screen within `kMostSagPixels` of
/// its circle.
int CapStepsFor(float radiusPixels) {
    for (int steps = kLeastCapSteps; steps < kCapSteps; ++steps) {
        const float halfTurn = glm::radians(45.f) / (float(steps) - 0.5f);
        if (radiusPixels * (1 - std::cos(halfTurn)) <= kMostSagPixels) return steps;
    }
    return kCapSteps;
}

std::vector<Path> PathsOf(const LineGraphic& line) {
    const std::span points(line.Points);
    if (!line.LineList) return {Path(points)};
    std::vector<Path> paths;
    for (std::size_t at = 0; at + 1 < points.size(); at += 2) paths.emplace_back(points.subspan(at, 2));
    return paths;
}

/// Adds a stroke as one strip of rungs, so that no two of its triangles overlap.
void AddStroke(Mesh& mesh, const std::vector<Vec2>& points, float radius, Color tint, int capSteps) {
    const int first = int(mesh.Vertices.size());
    const auto addRung = [&](Vec2 center, Vec2 toLeft) {
        const int at = int(mesh.Vertices.size());
        mesh.Vertices.insert(mesh.Vertices.end(), {{center + toLeft, tint}, {center - toLeft, tint}});
        if (at > first) mesh.Indices.insert(mesh.Indices.end(), {at - 2, at - 1, at, at, at - 1, at + 1});
    };
    const std::span<const Vec2> rungs = CapRungs(capSteps);
    const auto addCapRung = [&](Vec2 center, Vec2 ahead, int step) {
        const Vec2 rung = rungs[std::size_t(step + capSteps - 1)];
        addRung(center + ahead * radius * rung.x, LeftOf(ahead) * radius * rung.y);
    };
    const auto direction = [&](std::size_t segment) {
        const Vec2 step = points.size() > 1 ? points[segment + 1] - points[segment] : Vec2(0);
        return step == Vec2(0) ? Vec2(1, 0) : glm::normalize(step);
    };

    for (int step = 1 - capSteps; step <= 0; ++step) addCapRung(points.front(), direction(0), step);
    for (std::size_t at = 1; at + 1 < points.size(); ++at) {
        const Vec2 mean = (direction(at - 1) + direction(at)) / 2.f;
        const float cosine = std::max(glm::length(mean), kTiny);
        addRung(points[at], LeftOf(mean / cosine) * radius * std::min(1 / cosine, kMaxMitre));
    }
    // A dot's two caps share their widest rung.
    for (int step = points.size() > 1 ? 0 : 1; step < capSteps; ++step)
        addCapRung(points.back(), direction(points.size() - 2), step);
}

}  // namespace

float LineGraphic::Length() const {
    float length = 0;
    for (const Path& path : PathsOf(*this)) length += path.Length();
    return length;
}

void LineGraphic::Draw(DrawList& list, const Rect&) {
    const Affine& toScreen = list.Current.ToScreen;
    const float pixelsPerUnit =
        std::sqrt(std::abs(toScreen.xAxis.x * toScreen.yAxis.y - toScreen.xAxis.y * toScreen.yAxis.x));
    const int capSteps = CapStepsFor(Thickness / 2 * pixelsPerUnit);
    const Shape shape{LineList, Thickness, DashSpacing, DashLength, PatternOffset, Tint, capSteps};
    if (shape != drawnShape_ || Points != drawnPoints_ || drawn_.empty()) {
        // The meshes are made again in the room of the last ones, as a moving pattern makes them all anew
        // in each of its steps.
        std::size_t pieces = 1;
        if (drawn_.empty()) drawn_.emplace_back();
        drawn_.front().Vertices.clear();
        drawn_.front().Indices.clear();
        std::vector<Vec2> part;
        float offset = PatternOffset;
        for (const Path& path : PathsOf(*this)) {
            const float length = path.Length();
            if (length <= 0) continue;
            const auto addPart = [&](float from, float to) {
                if (to < 0) return;
                if (drawn_[pieces - 1].Vertices.size() >= kPieceVertices) {
                    if (pieces == drawn_.size()) drawn_.emplace_back();
                    drawn_[pieces].Vertices.clear();
                    drawn_[pieces].Indices.clear();
                    ++pieces;
                }
                path.Part(std::max(from, 0.f), std::min(to, length), part);
                AddStroke(drawn_[pieces - 1], part, Thickness / 2, Tint, capSteps);
            };
            if (DashSpacing > kTiny) {
                const float start = std::fmod(offset, DashSpacing) - DashSpacing;
                for (float from = start; from <= length; from += DashSpacing)
                    addPart(from, from + DashLength);
            } else {
                addPart(0, length);
            }
            offset -= length;
        }
        drawn_.resize(pieces);
        drawnShape_ = shape;
        drawnPoints_ = Points;
    }
    for (const Mesh& piece : drawn_) list.AddMesh(piece);
}

}  // namespace engine
