#pragma once

#include <memory>
#include <optional>
#include <variant>
#include <vector>

#include "engine/render/Mesh.h"
#include "engine/render/Sprite.h"

namespace engine {

class TextLayout;

/// What to draw, back to front. Two frames that look alike have equal lists.
class DrawList {
public:
    /// Where and how the next things are drawn.
    struct State {
        /// From local units to screen pixels.
        Affine ToScreen;
        /// Multiplies every tint's alpha.
        float Alpha = 1;
        /// Screen pixels.
        std::optional<Rect> Clip;

        bool operator==(const State&) const = default;
    };
    State Current;

    /// Stretches `sprite` over `area`; an empty sprite fills it with the tint.
    void AddSprite(const Sprite& sprite, const Rect& area, Color tint);
    /// The same, keeping the sprite's border at its own size, or less where `area` is too small for it.
    void AddSliced(const Sprite& sprite, const Rect& area, Color tint);
    /// `spriteSize` is the local size at which the whole sprite would appear; it decides the sharpness.
    void AddMesh(Mesh mesh, const Sprite& sprite = {}, Vec2 spriteSize = {0, 0});
    /// Puts the layout's top left corner at `topLeft`. Characters without a colour tag take `tint`.
    void AddText(std::shared_ptr<const TextLayout> layout, Vec2 topLeft, Color tint, Color outline = {},
                 float outlineWidth = 0);
};

}  // namespace engine
