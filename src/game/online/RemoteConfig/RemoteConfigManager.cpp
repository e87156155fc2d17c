/*
 * Ties the general remote configuration manager to the game's own models. Incoming JSON passes
 * through Deserialize_RCModel, which picks the model class by key; the static getters hand out the
 * cached models through Cached. A further model needs a branch in the first, a getter and a slot
 * in the cache record.
 */
#include "game/online/RemoteConfig/RemoteConfigManager.h"

#include "game/online/RemoteConfig/RemoteConfig_Profile.h"

namespace game {

using namespace RemoteConfig;

namespace {

// Picks the slot by member pointer and falls back to one default object per model class when the
// record or the slot is null. The caller shares ownership, so its model stays valid when an update
// puts another into the slot.
template <class Model>
std::shared_ptr<const Model> Cached(std::shared_ptr<Model> RemoteConfig_Profile::*slot) {
    static const auto classDefaults = std::make_shared<Model>();
    const RemoteConfig_Profile* cache = RemoteConfigManager::Profile_RCSettings.get();
    return cache && cache->*slot ? cache->*slot : classDefaults;
}

template <class Model>
std::shared_ptr<Model> Read(const std::string& text) {
    return std::make_shared<Model>(FromJson<Model>(text));
}

// Parses the text a second time to take INTERSTITIAL_CHECKS over as raw JSON. If the member is
// there but is no object, the model keeps what Read gave it. If it is absent, the whole text is
// rejected with JsonError.
std::shared_ptr<AdProgression_RCSettings> ReadAds(const std::string& text) {
    auto model = Read<AdProgression_RCSettings>(text);
    for (const auto& [name, table] : Json::Parse(text).Members()) {
        if (name != "INTERSTITIAL_CHECKS") continue;
        if (table.IsObject()) model->INTERSTITIAL_CHECKS = table;
        return model;
    }
    throw JsonError("INTERSTITIAL_CHECKS is missing");
}

}  // namespace

std::shared_ptr<const GamePlay_RCSettings> RemoteConfigManager::GamePlaySettings() {
    return Cached(&RemoteConfig_Profile::RC_GamePlaySettings);
}

std::shared_ptr<const Diff_RCSettings> RemoteConfigManager::DiffSettings() {
    return Cached(&RemoteConfig_Profile::RC_Diff);
}

std::shared_ptr<const Tutorial_RCSettings> RemoteConfigManager::TutorialSettings() {
    return Cached(&RemoteConfig_Profile::RC_Tutorial);
}

std::shared_ptr<const AdProgression_RCSettings> RemoteConfigManager::AdsSettings() {
    return Cached(&RemoteConfig_Profile::RC_Ads);
}

std::shared_ptr<const NotificationRCConfig> RemoteConfigManager::Notifications() {
    return Cached(&RemoteConfig_Profile::RC_Notifications);
}

std::shared_ptr<const MarketData> RemoteConfigManager::Market_Data() {
    return Cached(&RemoteConfig_Profile::RC_MarketData);
}

std::shared_ptr<RemoteConfigModel> RemoteConfigManager::Deserialize_RCModel(const std::string& key,
                                                                            const std::string& value) const {
    if (key == GamePlay_RCSettings::RC_KEY) return Read<GamePlay_RCSettings>(value);
    if (key == Diff_RCSettings::RC_KEY) return Read<Diff_RCSettings>(value);
    if (key == Tutorial_RCSettings::RC_KEY) return Read<Tutorial_RCSettings>(value);
    if (key == AdProgression_RCSettings::RC_KEY) return ReadAds(value);
    if (key == NotificationRCConfig::RC_KEY) return Read<NotificationRCConfig>(value);
    if (key == MarketData::RC_KEY) return Read<MarketData>(value);
    // Not an error: the callers that build lists of models skip a null, so a text key without a
    // model does no harm.
    return nullptr;
}

}  // namespace game
