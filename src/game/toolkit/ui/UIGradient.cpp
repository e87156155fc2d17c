/*
 * Tints a mesh by how far each vertex lies from the gradient's offset, measured in a space where
 * the element runs from 0 to 1.
 */
#include "game/toolkit/ui/UIGradient.h"

#include "engine/render/Mesh.h"
#include "game/toolkit/ui/MeshCutting.h"

namespace game {

void UIGradient::ModifyMesh(Mesh& mesh, const Rect& rect) {
    if (!Enabled() || rect.Empty()) return;
    Vec2 direction(std::cos(glm::radians(m_angle)), std::sin(glm::radians(m_angle)));
    if (!m_ignoreRatio) direction = UIGradientUtils::CompensateAspectRatio(rect, direction);
    const auto toGradient = UIGradientUtils::LocalPositionMatrix(rect, direction);
    const auto fromOffset = [&](const Vertex& vertex) { return (toGradient * vertex.Position).y - m_offset; };
    // The absolute value below makes the colour turn at the offset, and blending between vertices
    // can't show that turn unless some lie there.
    mesh = SplitMesh(mesh, fromOffset);
    for (Vertex& vertex : mesh.Vertices) {
        const Color color = Lerp(m_color2, m_color1, std::abs(fromOffset(vertex)));
        vertex.Tint = Multiply ? vertex.Tint * color : color;
    }
}

UIGradientUtils::Matrix2x3 UIGradientUtils::LocalPositionMatrix(const Rect& rect, Vec2 direction) {
    const float cos = direction.x;
    const float sin = direction.y;
    // Divides by the size, hence the early return for an empty rectangle. The middle always maps
    // to 0.5; at angle 0, a height of 100 from -50 maps -50 to 0 and 50 to 1.
    const Vec2 center = rect.Min() / rect.Size() + 0.5f;
    return {cos / rect.width, sin / rect.height, -(center.x * cos - center.y * sin - 0.5f),
            sin / rect.width, cos / rect.height, -(center.x * sin + center.y * cos - 0.5f)};
}

Vec2 UIGradientUtils::CompensateAspectRatio(const Rect& rect, Vec2 direction) {
    // Offsets the separate division by width and height in the matrix: at 200 by 100, 45 degrees
    // becomes about (0.447, 0.894).
    return glm::normalize(Vec2(direction.x * rect.height / rect.width, direction.y));
}

}  // namespace game
