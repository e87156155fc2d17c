#pragma once

#include "game/toolkit/ui/ShineEffect.h"

namespace game {

/// One pass of an image's `ShineEffect`.
struct ShineAnimation {
    Ref<Image> ShineImage;
    /// Where the band begins and ends.
    float MinShine = -0.3f, MaxShine = 1.3f;
    /// Seconds of game time.
    float Duration = 0.6f;
    /// The band's width changes too.
    bool AnimWith = false;
    float MinWidth = 0.1f, MaxWidth = 0.3f;

    /// Puts the band at that share of its way, if there is one.
    void Show(float progress) const {
        ShineEffect* effect = ShineImage ? ShineEffect::Of(*ShineImage) : nullptr;
        if (!effect) return;
        effect->Location = Lerp(MinShine, MaxShine, progress);
        if (AnimWith) effect->Width = Lerp(MinWidth, MaxWidth, progress);
    }
};

}  // namespace game
