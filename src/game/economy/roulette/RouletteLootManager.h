#pragma once

#include <map>

#include "game/economy/roulette/Roulette_Data.h"

namespace game {

/// Knows the loot tables and which of them a level uses. All of it is built on first use. As a component it
/// only rebuilds the maps after each update of the remote configuration.
class RouletteLootManager : public Component {
public:
    /// The JSON text of a `Roulette_Data`.
    static std::string LOOT_TABLE_SERIALIZED;

    /// The table for a level in the player's language, its chances fixed. After an error in the data it is
    /// the first table as it stands.
    static Roulette_Loot_Table GetLootTable(int levelID);

    static const Roulette_Data& data();
    static int CHANCE_BASE() { return data().chance_base; }
    static std::map<int, Roulette_Loot_Table>& LootTables();
    static std::map<std::string, Roulette_Progression_Set>& Progression();
    static std::map<int, Roulette_Tier>& Tiers();

    static void RegenerateData();
    static void RegenerateLootTables();
    static void RegenerateProgression();
    static void RegenerateTiers();

    /// -1 when it is no number.
    static int GetIntFromString(std::string_view text);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void RegenerateMaps();
};

}  // namespace game
