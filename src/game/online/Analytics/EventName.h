#pragma once

#include "game/online/Analytics/AnalyticsSettings.h"

namespace game {

/// What one sending adds to its slot's base text.
struct EventDetails {
    std::optional<int> Amount;
    /// Follows the base text.
    std::string ExtraText;
    /// Without one the name has no part L.
    std::optional<std::string> Language;
    /// Of a counted slot: "x" goes before an amount in the name.
    bool Counted = false;
    /// Of a grouping slot. It goes before an amount in the name, or with `GroupLast` after it.
    std::optional<std::string> Group;
    bool GroupLast = false;
};

/// The name of a slot's event, such as "Win_Draw1_Diff2_EN" or "Interstitial_x007". It may raise the slot's
/// `AmountOfDigits`.
std::string EventName(SingleAnalyticConfig& slot, const EventDetails& details);

}  // namespace game
