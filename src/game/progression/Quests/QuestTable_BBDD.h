#pragma once

#include <map>

#include "game/foundation/ScriptableBBDD/BBDDQuest.h"
#include "game/foundation/ScriptableBBDD/Table_BBDD.h"

namespace game {

/// The quest table. Its ids are unique.
struct QuestTable_BBDD : Table_BBDD {
    static constexpr std::string_view TableName = "QUEST";

    std::vector<BBDDQuest> Quests_list;
    /// The rows by id, once initialized.
    std::map<int, BBDDQuest> Quests;

    void Initialize() {
        Quests.clear();
        for (const BBDDQuest& quest : Quests_list) Quests.emplace(quest.ID, quest);
    }

    void Fields(Archive& ar) override {
        Table_BBDD::Fields(ar);
        RECORD_FIELDS(ar, Quests_list);
    }
};

}  // namespace game
