/*
 * Turns reward strings into lists of rewards, and credits rewards to the player's balances.
 * Deserialize_Rewards tests for the separator first, then for a code letter, then for a plain
 * number, and passes the amounts to factories that add the currency, pictures and colour.
 * Crediting is a separate step through the currency manager, in which a flag chooses between the
 * normal amount and the one after an ad. Unreadable numbers and a missing manager are logged.
 */
#include "game/economy/roulette/RewardData.h"

#include "game/economy/CurrencySystem/CurrencyManager_Template.h"
#include "game/foundation/core/Strings.h"
#include "game/foundation/core/Trace.h"

namespace game {
namespace {

using Factory = RewardData (*)(int amount, int videoAmount);

// One of these anywhere makes the whole string positional, so "100;" is read by position and gives
// 100 coins.
constexpr char MUTIPLE_REWARD_SEPARATOR = ';';

/// In the order in which a string is searched for them.
constexpr std::pair<char, Factory> RewardDataGetterDic[] = {
    {'c', RewardData::GetCoinsRewards},    {'h', RewardData::GetHintRewards},
    {'y', RewardData::GetBullseyeRewards}, {'r', RewardData::GetRocketRewards},
    {'b', RewardData::GetBeesRewards},     {'d', RewardData::GetDiscountRewards},
    {'o', RewardData::GetCoinsRewards},
};

// The index is the field's position in the string, so inserting or reordering entries changes what
// existing strings mean.
constexpr Factory MultipleRewardsGetter[] = {RewardData::GetCoinsRewards, RewardData::GetHintRewards,
                                             RewardData::GetBullseyeRewards, RewardData::GetRocketRewards,
                                             RewardData::GetBeesRewards};

void ReportBadNumber(std::string_view reward_string, int place) {
    Trace::LogErrorFormat("UIRewardData: Deserialization Failed on rewad: {0} TryParse Failed! ({1})",
                          reward_string, place);
}

// A bad number becomes 0 and the reward is still made, unlike in the positional form, where a bad
// field adds no reward. In the log, place 2 is the normal amount and place 3 the one after an ad.
int AmountOrWarning(std::string_view field, std::string_view reward_string, int place) {
    if (const auto amount = Strings::TryParse<int>(field)) return *amount;
    Trace::LogWarningFormat("UIRewardData: Deserialization Failed on reward: {0} TryParse Failed! ({1})",
                            reward_string, place);
    return 0;
}

// The code must occur in the string, which the caller has checked: the split then gives a field on
// each side of it.
RewardData _deserializeSingleGoldRewards(std::string_view reward_string, char code, Factory make) {
    const auto parts = Strings::Split(reward_string, code);
    if (parts.size() > 2) {
        Trace::LogWarningFormat(
            "UIRewardData: Deserialization WARNING on reward: {0} too many parameters, will only use the 2 "
            "first ones!",
            reward_string);
    }
    const int amount = AmountOrWarning(parts[0], reward_string, 2);
    // An empty second field means that an ad does not raise the amount: "100c" gives 100 and 100,
    // "100c300" gives 100 and 300.
    return make(amount, parts[1].empty() ? amount : AmountOrWarning(parts[1], reward_string, 3));
}

std::vector<RewardData> _deserializeMultipleRewards(std::string_view reward_string) {
    std::vector<RewardData> rewards;
    const auto parts = Strings::Split(reward_string, MUTIPLE_REWARD_SEPARATOR);
    for (std::size_t position = 0; position < parts.size(); ++position) {
        // An empty field is skipped but still counts as a position: "100;;3" gives 100 coins and 3
        // bullseyes.
        if (parts[position].empty()) continue;
        const auto amount = Strings::TryParse<int>(parts[position]);
        if (!amount) {
            ReportBadNumber(reward_string, 1);
        } else if (*amount != 0 && position < std::size(MultipleRewardsGetter)) {
            // Zeros and fields after the fifth add nothing. "100;2;0;1" yields three rewards, the
            // last of them 1 rocket. The amount is passed twice, so none of them offers more for
            // an ad.
            rewards.push_back(MultipleRewardsGetter[position](*amount, *amount));
        }
    }
    return rewards;
}

CurrencyManager_Template* ManagerOrError() {
    auto* manager = CurrencyManager_Template::i();
    if (!manager)
        Trace::LogError("UIRewardData: Give Rewards Failed, couldn't find CurrencyManager Instance");
    return manager;
}

}  // namespace

// The one sprite key serves as both icon and button picture, and the one amount as both amounts,
// which makes HasRewarded false.
RewardData::RewardData(std::string currencyKey, const std::string& spriteKey, int amount,
                       std::string colorKey, bool hasPlus, bool hasShineAnim)
    : RewardData(std::move(currencyKey), spriteKey, spriteKey, amount, amount, std::move(colorKey), hasPlus,
                 hasShineAnim) {}

RewardData::RewardData(std::string currencyKey, std::string spriteKey, std::string rewardSpriteKey,
                       int amount, int videoAmount, std::string colorKey, bool hasPlus, bool hasShineAnim)
    : Currency_Key(std::move(currencyKey)),
      Sprite_Key(std::move(spriteKey)),
      RewardSprite_Key(std::move(rewardSpriteKey)),
      Amount(amount),
      VideoRewarded_Amount(videoAmount),
      AmountColor_Key(std::move(colorKey)),
      HasPlus(hasPlus),
      HasShineAnim(hasShineAnim) {}

RewardData RewardData::GetCoinsRewards(int amount, int videoAmount) {
    return {COINS_CURR_KEY, "Coins_Reward", "Rou_Coins_Button_Reward", amount, videoAmount, "Coins",
            true,           false};
}

RewardData RewardData::GetHintRewards(int amount, int videoAmount) {
    return {HINTS_CURR_KEY, "Hint", "Hint", amount, videoAmount, "Hint", true, false};
}

RewardData RewardData::GetBullseyeRewards(int amount, int videoAmount) {
    return {BULLSEYE_CURR_KEY, "Rou_Bullseye", "Rou_Bullseye", amount, videoAmount, "Bullseye", true, false};
}

RewardData RewardData::GetRocketRewards(int amount, int videoAmount) {
    return {ROCKET_CURR_KEY, "Rou_Rocket", "Rou_Rocket", amount, videoAmount, "Rocket", true, false};
}

RewardData RewardData::GetBeesRewards(int amount, int videoAmount) {
    return {BEES_CURR_KEY, "Bees", "Bees_Button_Reward", amount, videoAmount, "Bees", true, true};
}

// The arguments are ignored, but the signature has to match Factory for the table of codes to hold
// it.
RewardData RewardData::GetDiscountRewards(int, int) {
    return {DISCOUNT_CURR_KEY, "Discount", 0, "Coins", false, false};
}

// The empty currency key makes GiveRewardToPlayer return before it credits anything.
RewardData RewardData::GetRouletteRewards(int amount, int videoAmount) {
    return {"", "Roulette", "Roulette", amount, videoAmount, "Roulette", true, false};
}

std::vector<RewardData> RewardData::Deserialize_Rewards(std::string_view reward_string) {
    const auto contains = [&](char letter) { return reward_string.find(letter) != reward_string.npos; };
    if (contains(MUTIPLE_REWARD_SEPARATOR)) return _deserializeMultipleRewards(reward_string);
    // The order of the table decides, not the place in the string: if both c and h occur, c is
    // taken as the code.
    for (const auto& [code, make] : RewardDataGetterDic) {
        if (contains(code)) return {_deserializeSingleGoldRewards(reward_string, code, make)};
    }
    if (const auto coins = Strings::TryParse<int>(reward_string)) return {GetCoinsRewards(*coins, *coins)};
    // Nothing could be read, so the result is an empty list and not a reward of 0.
    ReportBadNumber(reward_string, 4);
    return {};
}

void RewardData::GiveRewardsToPlayer(const std::vector<RewardData>& data) {
    // Looking for the manager up front logs a missing one once, not again for each reward.
    if (data.empty() || !ManagerOrError()) return;
    for (const RewardData& reward : data) GiveRewardToPlayer(reward, false);
}

void RewardData::GiveRewardToPlayer(const RewardData& data, bool Rewarded) {
    if (data.Currency_Key.empty()) return;
    if (auto* manager = ManagerOrError())
        manager->_AddCurrency(data.Currency_Key, Rewarded ? data.VideoRewarded_Amount : data.Amount);
}

}  // namespace game
