/*
 * Parses the roulette's JSON text once and serves it through three maps that are copied from the
 * parsed data. Each accessor builds its part on first use, so there is no set-up order to keep.
 * `GetLootTable` joins them: language to progression set, level to table ID, ID to table.
 */
#include "game/economy/roulette/RouletteLootManager.h"

#include "game/foundation/core/Strings.h"
#include "game/foundation/core/Trace.h"
#include "game/online/RemoteConfig/RemoteConfigManager_Template.h"
#include "game/presentation/TavloLocalization/Localization.h"

namespace game {
namespace {

constexpr const char* kDefaultLanguage = "UN";

// Empty means not built yet; the accessors below test for that.
std::optional<Roulette_Data> parsed;
std::optional<std::map<int, Roulette_Loot_Table>> lootTables;
std::optional<std::map<std::string, Roulette_Progression_Set>> progression;
std::optional<std::map<int, Roulette_Tier>> tiers;

// With duplicate keys the first record wins, as `emplace` leaves an existing entry alone.
template <class Record, class Key>
std::map<Key, Record> MapBy(const std::vector<Record>& records, Key Record::*key) {
    std::map<Key, Record> map;
    for (const Record& record : records) map.emplace(record.*key, record);
    return map;
}

// Gives a copy from the parsed data, not from the map, so its chances have not been through
// `FixChances`. With no tables at all the result is an empty table.
Roulette_Loot_Table FirstTableAfter(const std::string& problem) {
    Trace::LogError("Roulette Loot Manager: Failed when fetching Loot Table => " + problem);
    const auto& tables = RouletteLootManager::data().tables;
    return tables.empty() ? Roulette_Loot_Table{} : tables.front();
}

}  // namespace

Roulette_Loot_Table RouletteLootManager::GetLootTable(int levelID) {
    const std::string code = Localization::LanguageShortCodes(Localization::SelectedLanguage()).front();
    const auto set = Progression().find(Progression().contains(code) ? code : kDefaultLanguage);
    if (set == Progression().end()) {
        return FirstTableAfter("no Progresion set for language: " + code + " and default is also missing");
    }
    // This sorts the set inside the cached map, which is why the maps are handed out as mutable
    // references.
    const int id = set->second.GetRouletteID(levelID);
    const auto table = LootTables().find(id);
    if (table == LootTables().end()) {
        return FirstTableAfter("Loot Table Dictionary does not have the ID: " + std::to_string(id));
    }
    // The fix is made in the cached map, so later calls find the chances already right. The caller
    // gets a copy.
    table->second.FixChances();
    return table->second;
}

const Roulette_Data& RouletteLootManager::data() {
    if (!parsed) RegenerateData();
    return *parsed;
}

std::map<int, Roulette_Loot_Table>& RouletteLootManager::LootTables() {
    if (!lootTables) RegenerateLootTables();
    return *lootTables;
}

std::map<std::string, Roulette_Progression_Set>& RouletteLootManager::Progression() {
    if (!progression) RegenerateProgression();
    return *progression;
}

std::map<int, Roulette_Tier>& RouletteLootManager::Tiers() {
    if (!tiers) RegenerateTiers();
    return *tiers;
}

void RouletteLootManager::RegenerateData() {
    parsed = FromJson<Roulette_Data>(LOOT_TABLE_SERIALIZED);
    // Has to happen before the tables are copied into the map, so that the copies carry the video
    // amounts.
    parsed->CheckGoldRewards();
}

void RouletteLootManager::RegenerateLootTables() {
    lootTables = MapBy(data().tables, &Roulette_Loot_Table::ID);
}

void RouletteLootManager::RegenerateProgression() {
    progression = MapBy(data().progression_sets, &Roulette_Progression_Set::Language);
}

void RouletteLootManager::RegenerateTiers() {
    tiers = MapBy(data().tiers, &Roulette_Tier::Tier);
}

// A text that really says -1 cannot be told from a failure.
int RouletteLootManager::GetIntFromString(std::string_view text) {
    return Strings::TryParse<int>(text).value_or(-1);
}

void RouletteLootManager::OnEnable() {
    RemoteConfig::RemoteConfigManager_Template::OnUpdated.Add(this, &RouletteLootManager::RegenerateMaps);
}

void RouletteLootManager::OnDisable() {
    RemoteConfig::RemoteConfigManager_Template::OnUpdated.RemoveAll(this);
}

// Replaces the maps' contents: references to entries from before are no longer valid, and fixed
// chances are worked out anew on the next `GetLootTable`.
void RouletteLootManager::RegenerateMaps() {
    RegenerateLootTables();
    RegenerateProgression();
    RegenerateTiers();
}

}  // namespace game
