#pragma once

#include "game/Ads/Modules/AdProgression_RCSettings.h"
#include "game/economy/IAPs/MarketData.h"
#include "game/online/Notifications/NotificationRCConfig.h"
#include "game/online/RemoteConfig/Diff_RCSettings.h"
#include "game/online/RemoteConfig/GamePlay_RCSettings.h"
#include "game/online/RemoteConfig/RemoteConfigManager_Template.h"
#include "game/online/RemoteConfig/Tutorial_RCSettings.h"

namespace game {

/// Serves the game's tuning. The getters never answer null: a model that is not in the cache, as before
/// the plug-in is done, reads as its class's defaults. An update replaces a model; it never changes one.
class RemoteConfigManager : public RemoteConfig::RemoteConfigManager_Template {
public:
    static std::shared_ptr<const RemoteConfig::GamePlay_RCSettings> GamePlaySettings();
    static std::shared_ptr<const RemoteConfig::Diff_RCSettings> DiffSettings();
    static std::shared_ptr<const RemoteConfig::Tutorial_RCSettings> TutorialSettings();
    static std::shared_ptr<const RemoteConfig::AdProgression_RCSettings> AdsSettings();
    static std::shared_ptr<const NotificationRCConfig> Notifications();
    static std::shared_ptr<const MarketData> Market_Data();

protected:
    std::shared_ptr<RemoteConfig::RemoteConfigModel> Deserialize_RCModel(
        const std::string& key, const std::string& value) const override;
};

}  // namespace game
