#pragma once

namespace screens {

/// The roulette, the chest, and the two pop-ups that offer something for free.
void RegisterRewards();

}  // namespace screens
