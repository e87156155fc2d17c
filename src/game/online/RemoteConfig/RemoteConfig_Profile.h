#pragma once

#include "game/foundation/core/Data.h"
#include "game/online/RemoteConfig/RemoteConfigModel.h"

namespace game {
class MarketData;
class NotificationRCConfig;
}  // namespace game

namespace game::RemoteConfig {

class AdProgression_RCSettings;
class Diff_RCSettings;
class GamePlay_RCSettings;
class RemoteConfig_Profile;
class Tutorial_RCSettings;

/// The cache of the models, kept between runs.
class RemoteConfig_Profile_Template : public Data<RemoteConfig_Profile> {
public:
    /// The cache has been filled once.
    bool UpdatedFirstTime = false;

    std::string SAVE_FILE() const override { return "cloud_data"; }

    /// Puts a model into the slot of its key. False when there is no such slot.
    virtual bool SetSetting(const std::shared_ptr<RemoteConfigModel>& model) = 0;
    virtual bool HasSetting(std::string_view key) const = 0;
};

/// A slot is null until a model is stored for its key.
class RemoteConfig_Profile : public RemoteConfig_Profile_Template {
public:
    std::shared_ptr<GamePlay_RCSettings> RC_GamePlaySettings;
    std::shared_ptr<Diff_RCSettings> RC_Diff;
    std::shared_ptr<AdProgression_RCSettings> RC_Ads;
    std::shared_ptr<Tutorial_RCSettings> RC_Tutorial;
    std::shared_ptr<NotificationRCConfig> RC_Notifications;
    std::shared_ptr<MarketData> RC_MarketData;

    bool SetSetting(const std::shared_ptr<RemoteConfigModel>& model) override;
    bool HasSetting(std::string_view key) const override;

    void Fields(Archive& ar);
};

}  // namespace game::RemoteConfig
