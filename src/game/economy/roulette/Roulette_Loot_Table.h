#pragma once

#include "game/economy/roulette/RewardData.h"
#include "game/foundation/core/IntVector.h"

namespace game {

/// One slice of the wheel.
class Roulette_Loot {
public:
    /// The rarest tier, for which no ad gives more.
    static constexpr int kTopTier = 3;

    IntVector ID;
    /// 1 to 3.
    int Tier = 1;
    std::string RewardString;
    /// Out of the chance base.
    int Chances = 0;

    /// 0 to 1.
    float Chances_float() const;
    /// Parsed on first use. Null, and a report, when the string holds no reward.
    const RewardData* Reward() const;
    /// Gives a loot below the top tier the video amount that its string leaves out.
    void CheckGoldReward();

    void Fields(Archive& ar);

private:
    mutable std::optional<RewardData> reward_;
};

/// The slices of one wheel, in their order.
struct Roulette_Loot_Table {
    int ID = 0;
    std::vector<Roulette_Loot> Loots;

    int TotalChances() const;
    bool IsChancesOK() const;
    /// Scales the chances so that they add up to the chance base.
    void FixChances();
    /// The index of the loot in whose share of 0..1 `draw` falls; 0 beyond them all.
    int IndexOfDraw(float draw) const;

    void Fields(Archive& ar);
};

}  // namespace game
