#pragma once

#include "game/economy/roulette/RouletteSlate.h"

namespace game {

/// The slates of one look.
template <class Slate>
struct RoulettePool {
    std::string Key;
    /// Builds a slate on a new, inactive object.
    std::function<Slate&(Object&)> Original;
    Ref<Object> TransformToSpawnTo;
    std::vector<Ref<Slate>> pool;
};

/// Keyed by a currency.
using RoulettePool_Type = RoulettePool<RouletteSlate_Text>;
/// Keyed by "T1", "T2", "T3", or "TD" for the discount.
using RoulettePool_Tier = RoulettePool<RouletteSlate>;

/// Keeps the four layers of the wheel's slices for use again.
class RoulettePoolSpawner : public Component {
public:
    std::vector<RoulettePool_Type> FrontPool, FrontTextPool;
    std::vector<RoulettePool_Tier> BackPool, BackTextPool;

    // An active slate; null, and a report, for a key without a pool.
    RouletteSlate* GiveMeBack(const std::string& Tier);
    RouletteSlate* GiveMeBack_Text(const std::string& Tier);
    RouletteSlate_Text* GiveMeFront(const std::string& Type);
    RouletteSlate_Text* GiveMeFront_Text(const std::string& Type);

    // Hide a slate. One that is not from these pools is reported and left alone.
    void RemoveBack(RouletteSlate& slate);
    void RemoveBack_Text(RouletteSlate& slate);
    void RemoveFront(RouletteSlate_Text& slate);
    void RemoveFront_Text(RouletteSlate_Text& slate);

    void RemoveAllBacks();
    void RemoveAllBacks_Text();
    void RemoveAllFronts();
    void RemoveAllFronts_Text();
    void RemoveAll();
};

}  // namespace game
