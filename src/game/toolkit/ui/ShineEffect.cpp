/*
 * Cuts the gleam's mesh down to a slanted stripe and fades its alpha towards both edges. `AddTo`
 * builds the child with its own image, `OnAnimate` shows that image while the band touches the
 * picture and renews its copy of the picture, and `ModifyMesh` does the cutting.
 */
#include "game/toolkit/ui/ShineEffect.h"

#include "engine/render/Bitmap.h"
#include "engine/render/Mesh.h"
#include "engine/ui/Layout.h"
#include "game/toolkit/ui/MeshCutting.h"

namespace game {
namespace {

constexpr float kBrightest = 0.5f;
/// How much going right and going up each count along the band's way.
constexpr Vec2 kWay{0.8f, 0.2f};

Sprite WhiteShapeOf(const Sprite& sprite) {
    const Vec2 size = glm::max(sprite.Size(), 1.f);
    Bitmap shape = sprite.Rasterize(int(size.x), int(size.y));
    for (std::uint32_t& pixel : shape.Pixels) pixel |= 0xFFFFFF;
    return Sprite::FromBitmap(std::move(shape));
}

}  // namespace

ShineEffect& ShineEffect::AddTo(Image& image) {
    Object& object = image.Owner().AddChild("Shine").Stretch();
    object.Add<LayoutElement>().Ignore = true;
    auto& effect = object.Add<ShineEffect>();
    effect.source_ = image;
    effect.gleam_ = object.Add<Image>();
    effect.gleam_->SetEnabled(false);
    return effect;
}

ShineEffect* ShineEffect::Of(const Image& image) {
    const Object* object = image.Owner().Child("Shine");
    return object ? object->Get<ShineEffect>() : nullptr;
}

void ShineEffect::OnAnimate() {
    // `ModifyMesh` divides by `Width`, so a band without width is hidden here.
    gleam_->SetEnabled(source_->Enabled() && Width > 0 && Location > -Width && Location < 1 + Width);
    if (!gleam_->Enabled() || copied_ == source_->Picture) return;
    copied_ = source_->Picture;
    gleam_->Mode = source_->Mode;
    // Sliced boxes are white already.
    gleam_->Picture = !copied_ || source_->Mode == ImageMode::Sliced ? copied_ : WhiteShapeOf(copied_);
}

void ShineEffect::ModifyMesh(Mesh& mesh, const Rect& rect) {
    // -1 and 1 at the band's two edges.
    const auto across = [&](const Vertex& vertex) {
        // The weights add up to 1, so the bottom left corner counts 0 and the top right 1. With
        // `Location` 0.5 and `Width` 0.2, the point (1, 0.5) gives (0.9 - 0.5) / 0.2 = 2, outside
        // the band.
        return (glm::dot((vertex.Position - rect.Min()) / rect.Size(), kWay) - Location) / Width;
    };
    // The middle needs vertices of its own: alpha is set per vertex and is 0 at both edges, so
    // without them the whole band would be invisible.
    Mesh band = SplitMesh(mesh, across);
    for (const float side : {-1.f, 1.f})
        band = CutMesh(band, [&](const Vertex& vertex) { return 1 - side * across(vertex); });
    for (Vertex& vertex : band.Vertices) vertex.Tint.a = kBrightest * Clamp01(1 - std::abs(across(vertex)));
    mesh = std::move(band);
}

}  // namespace game
