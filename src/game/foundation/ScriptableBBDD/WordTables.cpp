/*
 * Stores the word tables of a language and indexes the level words by level id. The index is not
 * recorded, so Initialize must follow a read or a call of init.
 */
#include "game/foundation/ScriptableBBDD/WordTables.h"

#include "game/foundation/core/Trace.h"

namespace game {

void DicTable_BBDD::Fields(Archive& ar) {
    Table_BBDD::Fields(ar);
    RECORD_FIELDS(ar, Language, Words);
}

LevelWordsTable_BBDD& LevelWordsTable_BBDD::init(std::string table_name, std::string Lang,
                                                 std::vector<Dic_LevelWords_Tuple> list) {
    Table_Name = std::move(table_name);
    Language = std::move(Lang);
    // Replaces the list only; Words keeps its former rows until Initialize runs.
    listWords = std::move(list);
    return *this;
}

void LevelWordsTable_BBDD::Initialize() {
    if (!listWords) return;
    // Lets Initialize run again without taking its own earlier rows for repeats.
    Words.clear();
    for (const Dic_LevelWords_Tuple& row : *listWords) {
        if (Words.emplace(row.ID_LEVELPARAMETERS, row).second) continue;
        Trace::LogErrorFormat("La Tabla: {0} en Lenguaje {1} contiene un ID de puzzle repetido: {2}",
                              Table_Name, Language, row.ID_LEVELPARAMETERS);
    }
}

void LevelWordsTable_BBDD::Fields(Archive& ar) {
    Table_BBDD::Fields(ar);
    RECORD_FIELDS(ar, Language, listWords);
}

}  // namespace game
