#pragma once

#include "game/online/RemoteConfig/RemoteConfigManager.h"
#include "support/TableJourneys.h"

namespace test {

/// Makes the player a returning one whose next level, the first, is among those that ask for a rating.
inline void MakeRatingDue() {
    auto settings = std::make_shared<game::RemoteConfig::GamePlay_RCSettings>();
    settings->RATE_LEVELS = "1,2,3";
    game::RemoteConfigManager::SetSetting(settings);
    game::Profile::instance()->FirstLevelStarted = true;
    game::Profile::instance()->Level1Choice = game::Profile::SmallPopupResponseEnum::Yes;
    game::Profile::instance()->Played_Levels = 1;
}

}  // namespace test
