#include "game/table/cards/CardShadow.h"

#include "engine/render/DrawList.h"

namespace game {
namespace {

/// From a shadow's top to where its round corners have reached about half their strength.
constexpr float kCornerHeight = 0.1f;

}  // namespace

void CardShadow::Draw(DrawList& list) const {
    const auto clip = list.Current.Clip;
    if (CoveredFrom) {
        const Vec2 half = Size / 2.f;
        const Rect exposed = Rect::Between({-half.x, half.y - *CoveredFrom - kCornerHeight}, half);
        list.Current.Clip = list.Current.ToScreen.Bounds(exposed);
    }
    SpriteRenderer::Draw(list);
    list.Current.Clip = clip;
}

}  // namespace game
