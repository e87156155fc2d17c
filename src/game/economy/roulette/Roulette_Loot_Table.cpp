/*
 * Holds the loots' whole-number chances, brings them to the shared base and picks a loot for a
 * draw from 0 to 1. Rewards are parsed from their text when first asked for.
 */
#include "game/economy/roulette/Roulette_Loot_Table.h"

#include "game/economy/roulette/RouletteLootManager.h"
#include "game/foundation/core/Trace.h"

namespace game {

float Roulette_Loot::Chances_float() const {
    return float(Chances) / float(RouletteLootManager::CHANCE_BASE());
}

// Only a success is cached; a bad text is parsed and logged again on each call. The pointer leads
// into this loot and must not outlive it.
const RewardData* Roulette_Loot::Reward() const {
    if (!reward_) {
        const auto rewards = RewardData::Deserialize_Rewards(RewardString);
        if (rewards.empty()) {
            Trace::LogError("Roulette_Loot.Reward: Reward Deserialization Failed");
            return nullptr;
        }
        reward_ = rewards.front();
    }
    return &*reward_;
}

// Applies to any currency. A tier 1 reward of 10 gets a video amount of 30.
void Roulette_Loot::CheckGoldReward() {
    if (!Reward() || reward_->HasRewarded() || Tier < 1 || Tier >= kTopTier) return;
    reward_->VideoRewarded_Amount = int(std::floor(3.0f / float(Tier) * float(reward_->Amount)));
}

void Roulette_Loot::Fields(Archive& ar) {
    ar.Field("id", ID);
    ar.Field("tier", Tier);
    ar.Field("reward_string", RewardString);
    ar.Field("chances", Chances);
}

int Roulette_Loot_Table::TotalChances() const {
    int total = 0;
    for (const Roulette_Loot& loot : Loots) total += loot.Chances;
    return total;
}

bool Roulette_Loot_Table::IsChancesOK() const {
    return TotalChances() == RouletteLootManager::CHANCE_BASE();
}

void Roulette_Loot_Table::FixChances() {
    // A total of zero would make the factor a division by zero.
    if (IsChancesOK() || TotalChances() <= 0) return;
    const int base = RouletteLootManager::CHANCE_BASE();
    const float factor = float(base) / float(TotalChances());
    for (Roulette_Loot& loot : Loots) loot.Chances = int(std::floor(factor * float(loot.Chances)));
    // Rounding down loses points, which go back one by one in table order: 1, 1, 1 on a base of
    // 100 become 33 each, then 34, 33, 33.
    for (std::size_t turn = 0; !IsChancesOK(); ++turn) {
        Loots[turn % Loots.size()].Chances += TotalChances() < base ? 1 : -1;
    }
}

// With 34, 33, 33 on a base of 100, a draw of 0.5 passes 0.34 and stops at 0.67, index 1. A draw
// that no sum exceeds, such as 1, gives index 0.
int Roulette_Loot_Table::IndexOfDraw(float draw) const {
    float sum = 0;
    for (int index = 0; index < std::ssize(Loots); ++index) {
        sum += Loots[index].Chances_float();
        if (sum > draw) return index;
    }
    return 0;
}

void Roulette_Loot_Table::Fields(Archive& ar) {
    ar.Field("id", ID);
    ar.Field("loots", Loots);
}

}  // namespace game
