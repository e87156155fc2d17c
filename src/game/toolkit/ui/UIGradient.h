#pragma once

#include "engine/ui/Graphic.h"
#include "game/Prelude.h"

namespace game {

/// What `UIGradient_Anim` moves in a component.
struct IUI_GrandientAnimable {
    /// Where the second colour lies, from 0 to 1 across the element.
    float m_offset = 0;
    /// Degrees: 0 runs from bottom to top, 90 from left to right.
    float m_angle = 0;
};

/// The colours that it swaps, in a component that has any.
struct IUI_GrandientAnimable_HasColors {
    Color m_color1, m_color2;
};

/// Colours the vertices of its object's image: `m_color2` at the offset, and `m_color1` the element's whole
/// extent away from there.
class UIGradient : public MeshEffect, public IUI_GrandientAnimable, public IUI_GrandientAnimable_HasColors {
public:
    /// Off, the angle holds on the screen instead of being stretched with the element.
    bool m_ignoreRatio = true;
    /// Off, the gradient replaces the image's colour.
    bool Multiply = true;

    void ModifyMesh(Mesh& mesh, const Rect& rect) override;
};

namespace UIGradientUtils {

struct Matrix2x3 {
    float m00, m01, m02, m10, m11, m12;

    Vec2 operator*(Vec2 p) const { return {m00 * p.x - m01 * p.y + m02, m10 * p.x + m11 * p.y + m12}; }
};

/// Maps a point of `rect` to one whose y runs from 0 to 1 along the gradient. `direction` is the cosine
/// and sine of its angle.
Matrix2x3 LocalPositionMatrix(const Rect& rect, Vec2 direction);
Vec2 CompensateAspectRatio(const Rect& rect, Vec2 direction);

}  // namespace UIGradientUtils
}  // namespace game
