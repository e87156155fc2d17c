#pragma once

#include "game/foundation/core/GEvent.h"

namespace game {

class LevelSession;
class Profile;

/// For face sets and backs alike.
struct GEvent_Profile_SelectedDeckChanged : GEvent<GEvent_Profile_SelectedDeckChanged> {
    std::string Deck_Key_Old;
    std::string Deck_Key_New;
};

/// For face sets and backs alike.
struct GEvent_Profile_UnlockedDeckAdded : GEvent<GEvent_Profile_UnlockedDeckAdded> {
    std::string Deck_Key_New;
};

/// Fired before the session's gains reach the balances.
struct GEvent_MergeSessionResults : GEvent<GEvent_MergeSessionResults> {
    std::shared_ptr<LevelSession> levelSession;
    std::shared_ptr<Profile> profile;
};

}  // namespace game
