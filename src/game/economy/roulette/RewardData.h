#pragma once

#include <string_view>

#include "game/Prelude.h"

namespace game {

/// What the player receives: an amount of one currency, and how the pop-ups draw it.
struct RewardData {
    static constexpr const char* COINS_CURR_KEY = "Money";
    static constexpr const char* HINTS_CURR_KEY = "Hint";
    static constexpr const char* BULLSEYE_CURR_KEY = "Bullseye";
    static constexpr const char* ROCKET_CURR_KEY = "Rocket";
    static constexpr const char* BEES_CURR_KEY = "Bees";
    static constexpr const char* DISCOUNT_CURR_KEY = "Discount";

    /// Empty credits nothing.
    std::string Currency_Key;
    /// Keys of the image dictionary: the icon, and the picture for a rewarded-ad button.
    std::string Sprite_Key;
    std::string RewardSprite_Key;
    int Amount = 0;
    /// The amount after a rewarded ad.
    int VideoRewarded_Amount = 0;
    /// A colour key of the image dictionary.
    std::string AmountColor_Key;
    /// The amount is shown with a leading "+".
    bool HasPlus = false;
    bool HasShineAnim = false;

    RewardData() = default;
    /// A reward that an ad does not raise.
    RewardData(std::string currencyKey, const std::string& spriteKey, int amount, std::string colorKey,
               bool hasPlus, bool hasShineAnim);
    RewardData(std::string currencyKey, std::string spriteKey, std::string rewardSpriteKey, int amount,
               int videoAmount, std::string colorKey, bool hasPlus, bool hasShineAnim);

    /// Watching an ad would give more.
    bool HasRewarded() const { return Amount < VideoRewarded_Amount; }
    bool operator==(const RewardData&) const = default;

    static RewardData GetCoinsRewards(int amount, int videoAmount);
    static RewardData GetHintRewards(int amount, int videoAmount);
    static RewardData GetBullseyeRewards(int amount, int videoAmount);
    static RewardData GetRocketRewards(int amount, int videoAmount);
    static RewardData GetBeesRewards(int amount, int videoAmount);
    /// Its amounts are always 0.
    static RewardData GetDiscountRewards(int amount, int videoAmount);
    static RewardData GetRouletteRewards(int amount, int videoAmount);

    /// Reads a reward string, which has one of three forms:
    ///
    ///     150         coins
    ///     100;2;0;1   coins, hints, bullseyes, rockets and bees, by position
    ///     100c300     an amount, a code and, if it differs, the amount after an ad
    ///
    /// The codes are c or o (coins), h (hints), y (bullseyes), r (rockets), b (bees) and d (discount). A bad
    /// field is reported and counts as 0.
    static std::vector<RewardData> Deserialize_Rewards(std::string_view reward_string);

    // These change the balances at once. They neither refresh the labels nor save the profile.

    static void GiveRewardsToPlayer(const std::vector<RewardData>& data);
    static void GiveRewardToPlayer(const RewardData& data, bool Rewarded);
};

}  // namespace game
