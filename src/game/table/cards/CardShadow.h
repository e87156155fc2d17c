#pragma once

#include "engine/render/SpriteRenderer.h"
#include "game/Prelude.h"

namespace game {

/// A card's shadow. It ends where that of the card on top begins, so a pile has one even rim.
class CardShadow : public SpriteRenderer {
public:
    /// How far down, in world units, the next shadow of the pile lies; empty when there is none.
    std::optional<float> CoveredFrom;

    void Draw(DrawList& list) const override;
};

}  // namespace game
