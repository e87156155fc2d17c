#pragma once

#include <string_view>

#include "game/economy/roulette/Roulette_Loot_Table.h"

// In the compact texts, a number that is missing or does not parse reads as -1.

namespace game {

struct RouletteProgresionID {
    std::string language;
    /// The step's position in its set.
    int id = 0;

    void Fields(Archive& ar) { RECORD_FIELDS(ar, language, id); }
};

/// The levels above `MinLevel` use the table `Roulette_ID`.
struct Roulette_Progression {
    RouletteProgresionID ID;
    int MinLevel = 0;
    int Roulette_ID = 0;

    /// From "<min level>|<table id>".
    static Roulette_Progression FromText(std::string_view text, RouletteProgresionID id);
    void Fields(Archive& ar);
};

/// Which level uses which table, for the players of one language.
struct Roulette_Progression_Set {
    /// A short code, or "UN" for all other languages.
    std::string Language;
    std::vector<Roulette_Progression> Progression;

    /// From "<language>;<step>;<step>...".
    static Roulette_Progression_Set FromText(std::string_view text);
    /// Sorts the steps. -1 without any.
    int GetRouletteID(int levelID);
    void Fields(Archive& ar);
};

/// For information: the draw uses the loots' own chances.
struct Roulette_Tier {
    int Tier = 0;
    int Chances = 0;

    /// From "<chances>T<tier>".
    static Roulette_Tier FromText(std::string_view text);
    void Fields(Archive& ar);
};

struct Roulette_Data {
    std::vector<Roulette_Loot_Table> tables;
    std::vector<Roulette_Progression_Set> progression_sets;
    std::vector<Roulette_Tier> tiers;
    /// What the chances of every table add up to.
    int chance_base = 0;

    void CheckGoldRewards();
    void Fields(Archive& ar) { RECORD_FIELDS(ar, tables, progression_sets, tiers, chance_base); }
};

}  // namespace game
