#pragma once

#include "game/foundation/core/GEvent.h"
#include "game/foundation/core/Profile.h"

namespace game {

/// The player answered the card table's rate prompt.
struct GEvent_Game_Rate : GEvent<GEvent_Game_Rate> {
    Profile::SmallPopupResponseEnum Choice = Profile::SmallPopupResponseEnum::None;
};

}  // namespace game
