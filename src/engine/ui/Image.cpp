/*
 * Draws a sprite or a plain rectangle in one of several modes. Where no sector is cut and no
 * effect is enabled, the draw list gets the sprite directly; otherwise a mesh is built, passed
 * through the enabled effects in turn and added instead.
 */
#include "engine/ui/Image.h"

#include <array>

#include "engine/render/DrawList.h"
#include "engine/ui/Roles.h"

namespace engine {
namespace {

Mesh QuadMesh(const Rect& area, Color tint) {
    Mesh mesh;
    mesh.AddQuad(area, tint);
    return mesh;
}

Mesh SlicedMesh(const Sprite& sprite, const Rect& area, Color tint) {
    const Insets border = sprite.Border();
    if (border == Insets{}) return QuadMesh(area, tint);

    const Vec2 low(border.left, border.bottom), high(border.right, border.top);
    const Vec2 room = area.Size() / glm::max(low + high, Vec2(1e-6f));
    // Borders that need more room than there is shrink by one common factor. Borders of 20 and 20
    // in a width of 30 give 0.75, so both become 15 wide and the middle column vanishes.
    const float shrink = std::min({room.x, room.y, 1.f});
    const std::array cuts{area.Min(), area.Min() + low * shrink, area.Max() - high * shrink, area.Max()};
    // The cuts in the sprite are not shrunk, so a narrow area squeezes the corners instead of
    // cropping them.
    const std::array uvs{Vec2(0), low / sprite.Size(), 1.f - high / sprite.Size(), Vec2(1)};
    Mesh mesh;
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const auto cell = [&](const std::array<Vec2, 4>& lines) {
                return Rect::Between({lines[column].x, lines[row].y},
                                     {lines[column + 1].x, lines[row + 1].y});
            };
            if (!cell(cuts).Empty()) mesh.AddQuad(cell(cuts), tint, cell(uvs));
        }
    }
    return mesh;
}

/// A fan from the centre that reaches the rectangle's edge at every eighth of a turn, and so at each corner.
Mesh SectorMesh(const Rect& area, Color tint, float turns, bool clockwise) {
    Mesh mesh;
    const auto addVertex = [&](Vec2 uv) {
        mesh.Vertices.push_back({area.Min() + area.Size() * uv, tint, uv});
    };
    const auto addRay = [&](float turn) {
        const float angle = glm::radians(clockwise ? 360 * turn : -360 * turn);
        const Vec2 direction(std::sin(angle), std::cos(angle));
        // Dividing by the larger component moves the point from the circle out to the square's
        // edge. An eighth of a turn clockwise has two equal components and ends at (1, 1), the top
        // right corner.
        addVertex(0.5f + 0.5f * direction / std::max(std::abs(direction.x), std::abs(direction.y)));
    };
    addVertex(anchor::Center);
    addRay(0);
    // The last ray stops at `turns`. For 0.3 the rays lie at 0, 0.125, 0.25 and 0.3, which makes
    // three triangles; for 0 or less there are none.
    for (int eighth = 1; static_cast<float>(eighth - 1) < turns * 8; ++eighth) {
        addRay(std::min(static_cast<float>(eighth) / 8, turns));
        // Vertex 0 is the centre and vertex 1 the ray at 0, so the ray just added is number
        // `eighth + 1`.
        mesh.Indices.insert(mesh.Indices.end(), {0, eighth, eighth + 1});
    }
    return mesh;
}

}  // namespace

void Image::Draw(DrawList& list, const Rect& rect) {
    if (rect.Empty()) return;
    DrawPicture(list, rect);
    // In front, where something that hides the screen behind it cannot cut them off.
    for (const Sprite& picture : Upcoming) list.AddUpcoming(picture, rect);
}

void Image::DrawPicture(DrawList& list, const Rect& rect) {
    // `CoveringPart` and `FittedArea` divide by the sprite's size, so both are called only when
    // there is a sprite.
    const Sprite sprite = Picture && Mode == ImageMode::Cover ? CoveringPart(rect) : Picture;
    const Rect area = Picture && Mode == ImageMode::Fit ? FittedArea(rect) : rect;
    const bool sliced = Picture && Mode == ImageMode::Sliced;
    const bool sector = Mode == ImageMode::RadialFill && FillAmount < 1;
    const auto& effects = RolesOf(Owner()).effects;
    if (!sector && std::ranges::none_of(effects, &MeshEffect::Enabled)) {
        return sliced ? list.AddSliced(sprite, area, Tint) : list.AddSprite(sprite, area, Tint);
    }

    Mesh mesh = sector   ? SectorMesh(area, Tint, FillAmount, FillClockwise)
                : sliced ? SlicedMesh(sprite, area, Tint)
                         : QuadMesh(area, Tint);
    // By index: an effect may add components.
    for (std::size_t index = 0; index < effects.size(); ++index) {
        // Effects get the whole rectangle, even where `Fit` has made the drawn area smaller.
        if (effects[index]->Enabled()) effects[index]->ModifyMesh(mesh, rect);
    }
    list.AddMesh(std::move(mesh), sprite, sliced ? sprite.Size() : area.Size());
}

Rect Image::FittedArea(const Rect& rect) const {
    const Vec2 scale = rect.Size() / Picture.Size();
    // A sprite of 100 by 50 in a square of 200 could grow by 2 or by 4; the smaller factor gives
    // 200 by 100, centred.
    return Rect::Around(rect.Center(), Picture.Size() * std::min(scale.x, scale.y));
}

Sprite Image::CoveringPart(const Rect& rect) const {
    const Vec2 scale = rect.Size() / Picture.Size();
    // Here the larger factor counts. The same sprite and square give 4, so the middle 50 by 50 of
    // the sprite is shown.
    return Picture.Region(Rect::Around(Picture.Size() / 2.f, rect.Size() / std::max(scale.x, scale.y)));
}

}  // namespace engine
