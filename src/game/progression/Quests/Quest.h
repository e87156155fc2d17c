#pragma once

#include "game/foundation/core/Singleton.h"

// The quest framework is dormant: nothing in the game builds quests from the table or validates them.

namespace game {

enum class QuestStateEnum { Hidden, Uncompleted, Completed };

/// What a condition belongs to.
struct Quest {};

/// Where a driver would keep the player's quests.
struct QuestProfile {};

struct QuestSettings {
    /// The id of the first quest of the map.
    int FirstLevelsMenuQuestID = 1;

    void Fields(Archive& ar) { RECORD_FIELDS(ar, FirstLevelsMenuQuestID); }
};

/// The state of the quest that belongs to a tile of the map.
struct MenuLevelQuestState {
    int TileNumber_ID = 0;
    QuestStateEnum State = QuestStateEnum::Uncompleted;
};

/// A quest's marker on a page of the map.
class MenuLevelQuestSlate : public Component {};

/// Its presence tells the quest pop-up that the scene has quests.
class QuestManager : public SingletonNonPersistant<QuestManager> {};

}  // namespace game
