/*
 * Answers questions about levels, and about the tiles that group them, by looking up the run's
 * database afresh on each call. Counts and scans walk the table's list of rows, while a lookup by
 * id uses the map that the table's own Initialize fills, so it finds nothing until that has run.
 */
#include "game/foundation/ScriptableBBDD/DBReader.h"

#include <algorithm>

#include "game/foundation/ScriptableBBDD/ParamTable_BBDD.h"
#include "game/foundation/ScriptableBBDD/ScriptableBBDD.h"

namespace game {
namespace {

/// Null unless there is a level table that has its list of rows.
const ParamTable_BBDD* LevelTable() {
    const auto* table = BBDDManager::BBDD ? BBDDManager::BBDD->LevelParameters_Table.get() : nullptr;
    return table && table->LevelParameters_list ? table : nullptr;
}

}  // namespace

int DBReader_Template::GetMaxLevel() {
    const auto* table = LevelTable();
    return table ? static_cast<int>(table->LevelParameters_list->size()) : -1;
}

int DBReader_Template::GetMaxTile() {
    // Covers a missing table (-1) and an empty one (0). For an empty list max_element would give
    // the end iterator, which must not be dereferenced.
    if (GetMaxLevel() <= 0) return -1;
    return std::ranges::max_element(*LevelTable()->LevelParameters_list, {}, &LevelParameters::ParentLevel)
        ->ParentLevel;
}

std::vector<int> DBReader_Template::GetLevelsAtTile(int tile_ID) {
    const auto* table = LevelTable();
    if (!table) return {};
    std::vector<int> ids;
    for (const LevelParameters& row : *table->LevelParameters_list) {
        if (row.ParentLevel == tile_ID) ids.push_back(row.ID);
    }
    return ids;
}

std::optional<LevelPlace> DBReader_Template::GetRelativeLevelAndTile(int levelID) {
    const auto row = DBReader::GetLevelParameters(levelID);
    if (!row) return std::nullopt;
    const std::vector<int> ids = GetLevelsAtTile(row->ParentLevel);
    // Counting the smaller ids gives the rank without sorting. With ids 7, 5 and 9 on one tile,
    // level 7 has one smaller id and so is number 2 of 3.
    const auto earlier = std::ranges::count_if(ids, [&](int id) { return id < levelID; });
    return LevelPlace{static_cast<int>(earlier) + 1, row->ParentLevel, static_cast<int>(ids.size())};
}

std::optional<LevelParameters> DBReader::GetLevelParameters(int id) {
    const auto* table = LevelTable();
    if (!table || !table->LevelParameters.contains(id)) return std::nullopt;
    return table->LevelParameters.at(id);
}

}  // namespace game
