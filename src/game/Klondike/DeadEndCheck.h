#pragma once

#include <functional>
#include <memory>

namespace game {

class Klondike_Tableau;

/// Makes sure that a position that the quick search calls stuck really is, with `ProgressSearch`, before the
/// player hears so. What a frame can afford is looked at on the main thread; the rest, if any, on a worker
/// of its own, whose verdict comes back at the start of a later frame. A new check stops the one before.
namespace DeadEndCheck {

/// The positions looked at on the main thread: under a millisecond of work, even where many cards can move.
inline int PositionsAtOnce = 200;
/// Beyond this many the check gives up, and the quick search's verdict stands.
inline constexpr int kPositionsInAll = 250'000;

/// Calls `confirmed` unless some sequence of moves still makes progress from `position`: at once when that
/// is known soon, else later on the main thread. A later verdict is dropped when `changes` has changed or
/// ended by then, or when another check has begun.
void Confirm(const Klondike_Tableau& position, const std::shared_ptr<const int>& changes,
             std::function<void()> confirmed);
/// Waits for the check under way, and delivers its verdict now. For tests and measurements.
void Finish();

}  // namespace DeadEndCheck
}  // namespace game
