/*
 * Finds the cache slot for a configuration key and stores a model there, tells whether one is
 * present, or serialises all the slots. Storing and querying share one lookup, which compares the
 * key with the `RC_KEY` of a slot's model type and passes the matching slot by reference. A new
 * kind of model therefore has to be added both to that lookup and to `Fields`.
 */
#include "game/online/RemoteConfig/RemoteConfig_Profile.h"

#include "game/Ads/Modules/AdProgression_RCSettings.h"
#include "game/economy/IAPs/MarketData.h"
#include "game/online/Notifications/NotificationRCConfig.h"
#include "game/online/RemoteConfig/Diff_RCSettings.h"
#include "game/online/RemoteConfig/GamePlay_RCSettings.h"
#include "game/online/RemoteConfig/Tutorial_RCSettings.h"

namespace game::RemoteConfig {
namespace {

/// Hands the slot of `key` to `use`. False when there is none.
bool WithSlot(auto& cache, std::string_view key, auto use) {
    const auto visit = [&](auto& slot) {
        // The key comes from the slot's static type, so a null slot can be matched too.
        if (key != std::remove_reference_t<decltype(*slot)>::RC_KEY) return false;
        use(slot);
        return true;
    };
    return visit(cache.RC_GamePlaySettings) || visit(cache.RC_Diff) || visit(cache.RC_Ads) ||
           visit(cache.RC_Tutorial) || visit(cache.RC_Notifications) || visit(cache.RC_MarketData);
}

}  // namespace

bool RemoteConfig_Profile::SetSetting(const std::shared_ptr<RemoteConfigModel>& model) {
    return model && WithSlot(*this, model->key(), [&]<class Model>(std::shared_ptr<Model>& slot) {
               slot = std::dynamic_pointer_cast<Model>(model);
           });
}

bool RemoteConfig_Profile::HasSetting(std::string_view key) const {
    bool filled = false;
    // An unknown key leaves `filled` false, the same answer as for an empty slot.
    WithSlot(*this, key, [&](const auto& slot) { filled = slot != nullptr; });
    return filled;
}

void RemoteConfig_Profile::Fields(Archive& ar) {
    Data::Fields(ar);
    RECORD_FIELDS(ar, UpdatedFirstTime, RC_GamePlaySettings, RC_Diff, RC_Ads, RC_Tutorial, RC_Notifications,
                  RC_MarketData);
}

}  // namespace game::RemoteConfig
