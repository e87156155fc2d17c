/*
 * Builds, chains and inverts maps of the plane.
 */
#include "engine/core/Math.h"

namespace engine {

Affine Affine::From(Vec2 position, float degrees, Vec2 scale) {
    if (degrees == 0) return {{scale.x, 0}, {0, scale.y}, position};
    const float cos = std::cos(glm::radians(degrees));
    const float sin = std::sin(glm::radians(degrees));
    // For 90 degrees and a scale of (2, 3) the axes are about (0, 2) and (-3, 0).
    return {Vec2(cos, sin) * scale.x, Vec2(-sin, cos) * scale.y, position};
}

Affine Affine::operator*(const Affine& inner) const {
    // The inner axes are directions and take no offset; the inner origin is a point and goes
    // through the whole map.
    return {xAxis * inner.xAxis.x + yAxis * inner.xAxis.y, xAxis * inner.yAxis.x + yAxis * inner.yAxis.y,
            *this * inner.origin};
}

Affine Affine::Inverse() const {
    const float determinant = xAxis.x * yAxis.y - xAxis.y * yAxis.x;
    if (determinant == 0) return {{0, 0}, {0, 0}, {1e9f, 1e9f}};
    Affine inverse{Vec2(yAxis.y, -xAxis.y) / determinant, Vec2(-yAxis.x, xAxis.x) / determinant, {0, 0}};
    // The inverse's origin is still zero here, so the product applies its axes alone.
    inverse.origin = -(inverse * origin);
    return inverse;
}

Rect Affine::Bounds(const Rect& rect) const {
    const Vec2 size = glm::abs(xAxis * rect.width) + glm::abs(yAxis * rect.height);
    return Rect::Around(*this * rect.Center(), size);
}

}  // namespace engine
