#pragma once

#include "engine/ui/Image.h"
#include "game/Prelude.h"

namespace game {

/// A slanted band of light on an image, which keeps to the image's shape. It lives on a child of the image.
class ShineEffect : public MeshEffect {
public:
    /// The band's middle, from 0 at the image's left to 1 at its right, and its reach to either side.
    float Location = -1;
    float Width = 0.2f;

    static ShineEffect& AddTo(Image& image);
    /// Null when the image has none.
    static ShineEffect* Of(const Image& image);

    void ModifyMesh(Mesh& mesh, const Rect& rect) override;

protected:
    void OnAnimate() override;

private:
    Ref<Image> source_, gleam_;
    /// The source's picture when the gleam's was made.
    Sprite copied_;
};

}  // namespace game
