/*
 * Turns the compact texts into progression steps, sets and tiers, and finds the table ID for a
 * level. A set's text is split at semicolons and each step in it at the bar; numbers all go
 * through `NumberAt`.
 */
#include "game/economy/roulette/Roulette_Data.h"

#include "game/economy/roulette/RouletteLootManager.h"
#include "game/foundation/core/Strings.h"
#include "game/foundation/core/Trace.h"

namespace game {
namespace {

// An empty text is only reported; it is still split and the result used.
std::vector<std::string> FieldsOf(std::string_view text, char separator, const std::string& record) {
    if (text.empty()) {
        Trace::LogError(record + ": Problem deserializing => Failed to Split string: No elements found");
    }
    return Strings::Split(text, separator);
}

int NumberAt(const std::vector<std::string>& fields, std::size_t index) {
    return RouletteLootManager::GetIntFromString(index < fields.size() ? fields[index] : "");
}

}  // namespace

// "20|3" means that levels above 20 use table 3.
Roulette_Progression Roulette_Progression::FromText(std::string_view text, RouletteProgresionID id) {
    const auto fields = FieldsOf(text, '|', "Roulette Progression");
    return {std::move(id), NumberAt(fields, 0), NumberAt(fields, 1)};
}

void Roulette_Progression::Fields(Archive& ar) {
    ar.Field("id", ID);
    ar.Field("min_level", MinLevel);
    ar.Field("roulette_id", Roulette_ID);
}

Roulette_Progression_Set Roulette_Progression_Set::FromText(std::string_view text) {
    const auto fields = FieldsOf(text, ';', "Roulette Progression Set");
    Roulette_Progression_Set set{fields.front()};
    // Field 0 is the language, so step 0 comes from field 1.
    for (int step = 0; step + 1 < std::ssize(fields); ++step) {
        set.Progression.push_back(Roulette_Progression::FromText(fields[step + 1], {set.Language, step}));
    }
    return set;
}

// The last step whose minimum lies below the level wins. With steps 0|1 and 20|3, level 20 still
// gets table 1 and level 21 gets table 3. A level above no minimum gets the lowest step's table.
int Roulette_Progression_Set::GetRouletteID(int levelID) {
    if (Progression.empty()) return -1;
    // The loop relies on ascending minimums. Being stable, the sort lets the later of two equal
    // steps win.
    std::ranges::stable_sort(Progression, {}, &Roulette_Progression::MinLevel);
    int table = Progression.front().Roulette_ID;
    for (const Roulette_Progression& step : Progression) {
        if (step.MinLevel < levelID) table = step.Roulette_ID;
    }
    return table;
}

void Roulette_Progression_Set::Fields(Archive& ar) {
    ar.Field("language", Language);
    ar.Field("progression", Progression);
}

// The chances stand before the letter: "50T2" is tier 2 with 50.
Roulette_Tier Roulette_Tier::FromText(std::string_view text) {
    const auto fields = FieldsOf(text, 'T', "Roulette Tier");
    return {.Tier = NumberAt(fields, 1), .Chances = NumberAt(fields, 0)};
}

void Roulette_Tier::Fields(Archive& ar) {
    ar.Field("tier", Tier);
    ar.Field("chances", Chances);
}

// Changes the parsed tables in place.
void Roulette_Data::CheckGoldRewards() {
    for (Roulette_Loot_Table& table : tables) {
        for (Roulette_Loot& loot : table.Loots) loot.CheckGoldReward();
    }
}

}  // namespace game
