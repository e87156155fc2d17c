/*
 * Reads the database's tables from a record, each as the class that its name selects, and gives
 * the level and quest tables slots of their own. Fields has to run before Initialize, which sorts
 * the tables that were read into those slots and prepares them.
 */
#include "game/foundation/ScriptableBBDD/ScriptableBBDD.h"

#include "game/foundation/ScriptableBBDD/ParamTable_BBDD.h"
#include "game/foundation/ScriptableBBDD/WordTables.h"
#include "game/foundation/core/Trace.h"
#include "game/progression/Quests/QuestTable_BBDD.h"

namespace game {
namespace {

bool IsForSomeLanguage(std::string_view name, std::string_view pattern) {
    // Compares only what stands before the placeholder, so "DICT_%L%" accepts a name such as
    // "DICT_EN". The language itself is not checked.
    return name.starts_with(pattern.substr(0, pattern.find("%L%")));
}

std::shared_ptr<Table_BBDD> NewTable(std::string_view name) {
    if (name == ParamTable_BBDD::TableName) return std::make_shared<ParamTable_BBDD>();
    if (name == QuestTable_BBDD::TableName) return std::make_shared<QuestTable_BBDD>();
    if (IsForSomeLanguage(name, DicTable_BBDD::TableName)) return std::make_shared<DicTable_BBDD>();
    if (IsForSomeLanguage(name, LevelWordsTable_BBDD::TableName))
        return std::make_shared<LevelWordsTable_BBDD>();
    return std::make_shared<Table_BBDD>();
}

/// Reads a table as the class that its name stands for.
struct StoredTable {
    std::shared_ptr<Table_BBDD> table = std::make_shared<Table_BBDD>();

    void Fields(Archive& ar) {
        if (ar.Reading()) {
            // The entry is read twice. The base class first learns the name, then an object of the
            // class chosen by it reads the whole entry, name included.
            table->Fields(ar);
            table = NewTable(table->Table_Name);
        }
        table->Fields(ar);
    }
};

template <class Table>
void AdoptIfOfKind(const std::shared_ptr<Table_BBDD>& table, std::shared_ptr<Table>& slot) {
    // The cast gives null for a table of another class, which leaves the slot as it was.
    if (const auto match = std::dynamic_pointer_cast<Table>(table)) {
        slot = match;
        slot->Initialize();
    }
}

}  // namespace

void ScriptableBBDD::Initialize() {
    for (const auto& table : Tables) {
        AdoptIfOfKind(table, LevelParameters_Table);
        AdoptIfOfKind(table, Quests_Table);
    }
}

void ScriptableBBDD::Fields(Archive& ar) {
    RECORD_FIELDS(ar, ModifiedBBDD_Time);
    std::vector<StoredTable> stored;
    // While writing, the entries share the tables themselves, so rebuilding the list below gives
    // back the same objects in the same order.
    for (const auto& table : Tables) stored.push_back({table});
    ar.Field("Tables", stored);
    Tables.clear();
    for (const StoredTable& entry : stored) Tables.push_back(entry.table);
}

void BBDDManager::Initialize(std::shared_ptr<ScriptableBBDD> bbdd) {
    BBDD = std::move(bbdd);
    if (!BBDD) return Trace::LogErrorFormat("BBDD: The record {0} is missing", prefsPathFromResources);
    BBDD->Initialize();
    Trace::LogFormat("BBDD INIT: Amount of Tables: {0}", BBDD->Tables.size());
}

}  // namespace game
