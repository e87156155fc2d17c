#pragma once

#include <cstdint>
#include <map>

#include "game/online/RemoteConfig/RemoteConfigModel.h"

namespace platform {
struct ConfigValue;
}

namespace game::RemoteConfig {

class RemoteConfig_Profile;
struct RemoteConfigSettings;

/// Where a value came from.
enum class RCValueSource_ex { StaticValue, RemoteValue, DefaultValue, Error };

/// Fetches the remote configuration, checks it against the game's version, and keeps its models in the
/// cache record. Whatever goes wrong, the cached models or the shipped defaults serve.
class RemoteConfigManager_Template : public Component {
public:
    static inline Ref<RemoteConfigManager_Template> i;
    static inline std::shared_ptr<RemoteConfigSettings> mySettings;
    /// The source of every getter; null before the manager's start.
    static inline std::shared_ptr<RemoteConfig_Profile> Profile_RCSettings;

    /// A fetch has been started.
    static inline bool tried = false;
    /// A fetch has ended, well or not, and has been activated.
    static inline bool isRemoteConfigInitialized = false;
    /// The models come from a configuration that is meant for this version of the game.
    static inline bool UpToDate = false;
    /// `OnUpdated` has been raised. After a failed dependency check it never is.
    static inline bool firstUpdate = false;
    /// Raised with true after the first fetch, and with false after each later one.
    static inline Signal<bool> OnUpdated;

    /// `callback` is called once the models are in place. `forceNewProfile` leaves the cache file unread.
    virtual void Initialize(std::shared_ptr<RemoteConfigSettings> settings, int appProfileVersion,
                            bool forceNewProfile, Action callback);

    /// Puts a model into the cache record, without saving it. False when its key has no slot.
    static bool SetSetting(const std::shared_ptr<RemoteConfigModel>& model);
    /// A later fetch. `callback` hears false, at once, while the services cannot be used.
    static void UpdateRemoteConfig(std::function<void(bool)> callback);
    /// Reads one key's current value into the cache record, without saving it.
    static void ForceUpdateKey(const std::string& key);

    // Single values. While the services cannot be used, the client counts as knowing no key.

    static bool DependencyChecked();
    static std::vector<std::string> GetAllKeys();
    static bool KeyExists(const std::string& id);
    static platform::ConfigValue GetValue(const std::string& id);
    static RCValueSource_ex convertEnum(int source);

    /// `T` is bool, int, `std::int64_t`, double, `std::string` or `std::vector<std::uint8_t>`. A failure is
    /// reported, and gives the empty value with the source `Error`.
    template <class T>
    static T GetValue(const std::string& id, RCValueSource_ex& source);
    template <class T>
    static T GetValue(const std::string& id) {
        RCValueSource_ex source;
        return GetValue<T>(id, source);
    }

protected:
    /// Null for a key that has no model. Throws `JsonError` for a text that does not fit.
    virtual std::shared_ptr<RemoteConfigModel> Deserialize_RCModel(const std::string& key,
                                                                   const std::string& value) const = 0;
    void OnDisable() override;

private:
    using Models = std::vector<std::shared_ptr<RemoteConfigModel>>;

    void MarkUpdated() { firstUpdate = true; }
    void StartRemoteConfig();
    void FetchAndActivate(Action then);
    void AfterFirstFetch();
    void Init_RCMODELS();
    /// The models of the keys whose default is a text, from the client's values or from those defaults.
    Models RemoteModels() const;
    Models DefaultModels() const;
    void FillEmptySlots(const Models& models) const;
    /// Null, and reported, for a text that does not fit.
    std::shared_ptr<RemoteConfigModel> TryDeserialize(const std::string& key, const std::string& text) const;
    static std::map<std::string, std::string> GetDefaults(const RemoteConfigSettings& settings);
    static void DebugConfigInfo();

    Action firstInitCallback;
    int Profile_VersionCode = 0;
};

}  // namespace game::RemoteConfig
