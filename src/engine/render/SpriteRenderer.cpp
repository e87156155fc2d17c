/*
 * Draws a sprite stretched, or sliced when BorderScale is positive.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/render/DrawList.h"

namespace engine {

void SpriteRenderer::Draw(DrawList& list) const {
    if (!Picture || Tint.a <= 0) return;
    if (BorderScale <= 0) return list.AddSprite(Picture, Rect::Around({0, 0}, Size), Tint);

    const Affine toScreen = list.Current.ToScreen;
    // Scaling cancels the division below: size 4 at scale 0.5 is drawn 8 wide, then halved.
    list.Current.ToScreen = toScreen * Affine::From({0, 0}, 0, Vec2(BorderScale));
    list.AddSliced(Picture, Rect::Around({0, 0}, Size / BorderScale), Tint);
    list.Current.ToScreen = toScreen;
}

}  // namespace engine
