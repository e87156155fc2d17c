/*
 * Places the parts of one slice: the back gets its fill and angle, the front its angle, amount and
 * coin icon.
 */
#include "game/economy/roulette/RouletteSlate.h"

#include "game/economy/roulette/Roulette_Loot_Table.h"

namespace game {

void RouletteSlate::Initialize(float rotation, float size) {
    // Slices overlap a little, so that no seam shows.
    constexpr float kOverlapDegrees = 0.1f;
    if (BackImage) BackImage->FillAmount = size;
    Owner().Rotation = rotation - kOverlapDegrees;
}

void RouletteSlate_Text::Initialize(float rotation, const Roulette_Loot& data, float size) {
    Owner().Rotation = rotation;
    // Half the slice in degrees: a size of 0.125 turns gives 22.5.
    if (Middle) Middle->Rotation = size * 180;
    const RewardData* reward = data.Reward();
    if (!reward) return;
    if (RewardText) RewardText->Content = "+" + std::to_string(reward->Amount);
    // Tiers count from 1, the sprites from 0. A tier without a sprite keeps the present picture.
    const bool hasCoinSprite = data.Tier >= 1 && data.Tier <= std::ssize(CoinsSprites);
    if (RewardImage && reward->Currency_Key == RewardData::COINS_CURR_KEY && hasCoinSprite) {
        RewardImage->Picture = CoinsSprites[data.Tier - 1];
    }
}

}  // namespace game
