#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/Prelude.h"

// A slice begins `rotation` degrees anticlockwise from the bottom of the disc, and spans `size` turns.

namespace game {

class Roulette_Loot;

/// A slice's back.
class RouletteSlate : public Component {
public:
    /// Radially filled; optional.
    Ref<Image> BackImage;

    void Initialize(float rotation, float size);
};

/// A slice's icon or amount. All its parts are optional.
class RouletteSlate_Text : public Component {
public:
    Ref<Text> RewardText;
    Ref<Image> RewardImage;
    /// Turned from the slice's beginning to its middle.
    Ref<Object> Middle;
    /// The icons of coin rewards, by tier.
    std::vector<Sprite> CoinsSprites;

    void Initialize(float rotation, const Roulette_Loot& data, float size);
};

}  // namespace game
