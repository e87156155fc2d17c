#pragma once

#include "game/foundation/core/DateTime.h"
#include "game/foundation/core/GEvent.h"

namespace game {

/// The pacing is about to show an interstitial.
struct GEvent_Ads_AdOnIntCheck : GEvent<GEvent_Ads_AdOnIntCheck> {
    /// The entry of the pacing table that allowed it.
    std::string Key;
};

/// Asks the ads manager to call `act` with `StartedAt` on the next frame, or after `time` game seconds.
struct GEvent_Ad_WaitFor : GEvent<GEvent_Ad_WaitFor> {
    bool nextFrame = false;
    std::function<void(DateTime)> act;
    float time = 0;
    DateTime StartedAt;
};

struct GEvent_Ads_SceneChanged : GEvent<GEvent_Ads_SceneChanged> {
    std::string sceneName;
};

struct GEvent_Ads_AfterSplash : GEvent<GEvent_Ads_AfterSplash> {};

}  // namespace game
