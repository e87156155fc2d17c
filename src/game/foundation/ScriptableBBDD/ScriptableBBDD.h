#pragma once

#include <cstdint>

#include "game/foundation/ScriptableBBDD/Table_BBDD.h"

namespace game {

struct ParamTable_BBDD;
struct QuestTable_BBDD;

/// The database (BBDD) of the game's built-in tables: the settings record "BBDD/BBDD".
struct ScriptableBBDD {
    /// When the tables were last edited, in the 64-bit date encoding.
    std::int64_t ModifiedBBDD_Time = 0;
    std::vector<std::shared_ptr<Table_BBDD>> Tables;
    /// The last table of each kind, once initialized; null when there is none.
    std::shared_ptr<ParamTable_BBDD> LevelParameters_Table;
    std::shared_ptr<QuestTable_BBDD> Quests_Table;

    void Initialize();
    void Fields(Archive& ar);
};

/// Holds the run's database.
class BBDDManager {
public:
    static constexpr const char* prefsPathFromResources = "BBDD/BBDD";

    /// Null until the plug-in has started, and when the record is missing.
    static inline std::shared_ptr<ScriptableBBDD> BBDD;

    /// A missing database is reported.
    static void Initialize(std::shared_ptr<ScriptableBBDD> bbdd);
};

}  // namespace game
