/*
 * Decides from a slot's numbers alone whether an amount is sent, which slot covers it and which
 * group it falls into.
 */
#include "game/online/Analytics/AnalyticsSettings.h"

#include <limits>

namespace game {

bool SingleAnalyticConfig::Admits(int amount) const {
    const bool tooLow = MinConstrain > 0 && amount < MinConstrain;
    const bool tooHigh = MaxConstrain > 0 && amount > MaxConstrain;
    if (Constrained && (tooLow || tooHigh)) return false;
    // Modulo 0 is undefined, so that setting admits only 0. The wider type keeps the lowest int
    // modulo -1 from overflowing.
    return ModuleTo == 0 ? amount == 0 : std::int64_t{amount} % ModuleTo == 0;
}

bool SingleAnalyticConfig::Covers(int amount) const {
    return Constrained && (MinConstrain < 0 || amount >= MinConstrain) &&
           (MaxConstrain < 0 || amount <= MaxConstrain);
}

std::string SingleAnaltticConfig_SpecialGrouping::GroupOf(int amount) const {
    std::string group;
    int highest = std::numeric_limits<int>::min();
    for (const auto& [text, least] : SpecialGroupingDic) {
        // Entries may come in any order; among equal least amounts the later wins.
        if (least > amount || least < highest) continue;
        group = text;
        highest = least;
    }
    return group;
}

}  // namespace game
