#include "engine/render/Triangles.h"

namespace engine {
namespace {

// Two channels of a pixel are worked on at once.
constexpr std::uint32_t kEvenBytes = 0x00FF00FF;

/// `share` of 256 from `from` towards `to`.
std::uint32_t Mix(std::uint32_t from, std::uint32_t to, std::uint32_t share) {
    const std::uint32_t even = (from & kEvenBytes) * (256 - share) + (to & kEvenBytes) * share;
    const std::uint32_t odd = (from >> 8 & kEvenBytes) * (256 - share) + (to >> 8 & kEvenBytes) * share;
    return (even >> 8 & kEvenBytes) | (odd & ~kEvenBytes);
}

std::uint32_t Over(std::uint32_t upper, std::uint32_t lower) {
    const std::uint32_t alpha = upper >> 24;
    return alpha == 255 ? upper : upper + Mix(lower, 0, alpha + (alpha >> 7));
}

std::uint32_t Multiply(std::uint32_t a, std::uint32_t b) {
    const auto channel = [&](int shift) {
        return ((a >> shift & 255) * (b >> shift & 255) + 255) >> 8 << shift;
    };
    return channel(24) | channel(16) | channel(8) | channel(0);
}

/// `u` and `v` count 256 to a pixel, from the first pixel's centre.
std::uint32_t Sample(const Raster& texture, int u, int v) {
    u = std::clamp(u, 0, (texture.Width - 1) << 8);
    v = std::clamp(v, 0, (texture.Height - 1) << 8);
    const std::uint32_t* upper = texture.Pixels.data() + (v >> 8) * texture.Width + (u >> 8);
    const std::uint32_t* lower = v & 255 ? upper + texture.Width : upper;
    const int right = u & 255 ? 1 : 0;
    return Mix(Mix(upper[0], upper[right], u & 255), Mix(lower[0], lower[right], u & 255), v & 255);
}

/// A corner with its tint premultiplied.
struct Corner {
    Vec2 Position, Uv;
    std::uint32_t Tint;
};

/// One triangle, whose corners are sorted from top to bottom.
class Triangle {
public:
    Triangle(const Corner& top, const Corner& middle, const Corner& bottom, const Raster* texture)
        : top_(top), middle_(middle), bottom_(bottom), texture_(texture) {}

    void Paint(const PixelBox& clip, Raster& target) const {
        const float left = std::min({top_.Position.x, middle_.Position.x, bottom_.Position.x});
        const float right = std::max({top_.Position.x, middle_.Position.x, bottom_.Position.x});
        if (FirstPixel(right) <= clip.left || FirstPixel(left) >= clip.right) return;
        const int end = std::min(FirstPixel(bottom_.Position.y), clip.bottom);
        for (int y = std::max(FirstPixel(top_.Position.y), clip.top); y < end; ++y) {
            const float level = float(y) + 0.5f;
            Point left = Cross(top_, bottom_, level);
            Point right =
                level < middle_.Position.y ? Cross(top_, middle_, level) : Cross(middle_, bottom_, level);
            if (right.X < left.X) std::swap(left, right);
            PaintRow(left, right, clip, target.Pixels.data() + std::size_t(y) * target.Width);
        }
    }

private:
    struct Point {
        float X, U, V;
        std::uint32_t Tint;
    };

    /// The first pixel whose centre is not before `position`.
    static int FirstPixel(float position) { return PixelBox::Limited(std::ceil(position - 0.5f)); }

    static Point Cross(const Corner& upper, const Corner& lower, float level) {
        const float t = Clamp01((level - upper.Position.y) / (lower.Position.y - upper.Position.y));
        const auto between = [t](float from, float to) { return from + (to - from) * t; };
        const std::uint32_t tint = upper.Tint == lower.Tint
                                       ? upper.Tint
                                       : Mix(upper.Tint, lower.Tint, std::uint32_t(t * 256 + 0.5f));
        return {between(upper.Position.x, lower.Position.x), between(upper.Uv.x, lower.Uv.x),
                between(upper.Uv.y, lower.Uv.y), tint};
    }

    void PaintRow(const Point& left, const Point& right, const PixelBox& clip, std::uint32_t* row) const {
        const int end = std::min(FirstPixel(right.X), clip.right);
        const float perPixel = 1 / std::max(right.X - left.X, 1e-6f);
        for (int x = std::max(FirstPixel(left.X), clip.left); x < end; ++x) {
            const float t = (float(x) + 0.5f - left.X) * perPixel;
            std::uint32_t color = left.Tint;
            if (color != right.Tint) color = Mix(color, right.Tint, std::uint32_t(t * 256 + 0.5f));
            if (texture_) {
                const float u = (left.U + (right.U - left.U) * t) * float(texture_->Width * 256);
                const float v = (left.V + (right.V - left.V) * t) * float(texture_->Height * 256);
                color = Multiply(color, Sample(*texture_, int(u + 0.5f) - 128, int(v + 0.5f) - 128));
            }
            row[x] = Over(color, row[x]);
        }
    }

    const Corner &top_, &middle_, &bottom_;
    const Raster* texture_;
};

}  // namespace

void PaintTriangles(const Mesh& mesh, const Raster* texture, const PixelBox& clip, Raster& target) {
    thread_local std::vector<Corner> corners;
    corners.clear();
    for (const Vertex& vertex : mesh.Vertices)
        corners.push_back({vertex.Position, vertex.Uv, Premultiplied(vertex.Tint)});
    for (std::size_t at = 0; at + 2 < mesh.Indices.size(); at += 3) {
        const Corner* a = &corners[mesh.Indices[at]];
        const Corner* b = &corners[mesh.Indices[at + 1]];
        const Corner* c = &corners[mesh.Indices[at + 2]];
        if (b->Position.y < a->Position.y) std::swap(a, b);
        if (c->Position.y < b->Position.y) std::swap(b, c);
        if (b->Position.y < a->Position.y) std::swap(a, b);
        Triangle(*a, *b, *c, texture).Paint(clip, target);
    }
}

}  // namespace engine
