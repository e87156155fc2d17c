#pragma once

#include <map>

#include "game/foundation/ScriptableBBDD/Table_BBDD.h"
#include "game/progression/GameFlow/LevelParameters.h"

namespace game {

/// The level table. Its ids run from 1 to the number of rows.
struct ParamTable_BBDD : Table_BBDD {
    static constexpr std::string_view TableName = "LEVELPARAMETERS";

    std::optional<std::vector<game::LevelParameters>> LevelParameters_list;
    /// The rows by id, once initialized.
    std::map<int, game::LevelParameters> LevelParameters;

    /// A repeated id is reported, and its first row wins.
    void Initialize();
    void Fields(Archive& ar) override;
};

}  // namespace game
