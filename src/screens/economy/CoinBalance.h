#pragma once

#include "screens/kit/Labels.h"

namespace screens {

/// A pill named "Balance" with the player's coins, to be laid out or pinned. Flying coins aim at it, and it
/// wears a badge during a sale.
Object& CoinBalance(Object& parent);

/// A red rosette on the corner `at` of its parent. Answers the text on it.
Text& SaleBadge(Object& parent, float diameter, Vec2 at, Vec2 offset);

}  // namespace screens
