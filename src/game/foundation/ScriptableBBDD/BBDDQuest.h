/*
 * Holds plain quest rows, each with its own list of conditions, which pass through an archive by
 * way of `Fields`.
 */
#pragma once

#include "game/Prelude.h"

namespace game {

// One condition of a quest, stored inside its row in `Conditions`.
struct BBDDQuestCondition {
    int ID = 0;
    std::string Type;
    std::string Condition_Title_Key;
    std::string Condition_Desc_Key;
    int Parameter1 = 0;
    int Parameter2 = 0;

    // A new member must be listed here too, or it does not reach the archive.
    void Fields(Archive& ar) {
        RECORD_FIELDS(ar, ID, Type, Condition_Title_Key, Condition_Desc_Key, Parameter1, Parameter2);
    }
};

/// One row of the quest table.
struct BBDDQuest {
    int ID = 0;
    std::string Type;
    int Parent_Levels_Menu_ID = 0;
    std::string Quest_Title_Key;
    std::string Quest_Desc_Key;
    int Reward = 0;
    int QuestParent = 0;
    std::vector<BBDDQuestCondition> Conditions;

    void Fields(Archive& ar) {
        RECORD_FIELDS(ar, ID, Type, Parent_Levels_Menu_ID, Quest_Title_Key, Quest_Desc_Key, Reward,
                      QuestParent, Conditions);
    }
};

}  // namespace game
