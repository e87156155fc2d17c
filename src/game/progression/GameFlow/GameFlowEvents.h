#pragma once

#include "game/Klondike/KlondikeEnums.h"
#include "game/foundation/core/GEvent.h"

namespace game {

class LevelSession;

/// The splash ended without a level to resume.
struct GEvent_GF_AfterSplash : GEvent<GEvent_GF_AfterSplash> {};

/// On every pause and resume but the run's first notification.
struct GEvent_GF_AppPause : GEvent<GEvent_GF_AppPause> {
    bool pause = false;
};

/// The first start of a new profile.
struct GEvent_GF_NewUser : GEvent<GEvent_GF_NewUser> {
    /// The selected language's short code.
    std::string lang;
};

/// A change of scene has been started; the old scene is still there.
struct GEvent_GF_SceneChange : GEvent<GEvent_GF_SceneChange> {
    std::string sceneName;
};

/// Fired before the session is merged and recorded.
struct GEvent_GF_PlayerFinishSession : GEvent<GEvent_GF_PlayerFinishSession> {
    std::shared_ptr<LevelSession> session;
    /// The "Money" balance.
    int CurrentCoins = 0;
};

/// The flow fills in only the level; the card table fills in everything.
struct GEvent_GF_PlayerGoesIntoNewSession : GEvent<GEvent_GF_PlayerGoesIntoNewSession> {
    int level_id = 0;
    int played_id = 0;
    DrawModeEnum Mode = DrawModeEnum::One;
    DifficultyEnum Difficulty = DifficultyEnum::Easy;
};

}  // namespace game
