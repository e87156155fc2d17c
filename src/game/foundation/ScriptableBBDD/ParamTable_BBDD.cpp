/*
 * Indexes the stored level rows by id; only the list is recorded, so the map must be built again
 * after a read.
 */
#include "game/foundation/ScriptableBBDD/ParamTable_BBDD.h"

#include "game/foundation/core/Trace.h"

namespace game {

void ParamTable_BBDD::Initialize() {
    if (!LevelParameters_list) return;
    // Without this, a second call would report each id as repeated.
    LevelParameters.clear();
    for (const auto& row : *LevelParameters_list) {
        if (!LevelParameters.emplace(row.ID, row).second)
            Trace::LogErrorFormat("BBDD: The level table repeats the id {0}", row.ID);
    }
}

void ParamTable_BBDD::Fields(Archive& ar) {
    Table_BBDD::Fields(ar);
    RECORD_FIELDS(ar, LevelParameters_list);
}

}  // namespace game
