/*
 * Runs the remote configuration from start-up to cached models. Initialize prepares the static
 * cache record and then either starts the first fetch or, while the Firebase dependencies are not
 * valid, puts the shipped defaults in place and waits for the signal. After a fetch the client's
 * values are activated, Init_RCMODELS compares versions and fills the record, and OnUpdated tells
 * the listeners. Later fetches through UpdateRemoteConfig take the same steps.
 */
#include "game/online/RemoteConfig/RemoteConfigManager_Template.h"

#include "engine/core/Log.h"
#include "game/foundation/core/Trace.h"
#include "game/online/RemoteConfig/RemoteConfigSettings.h"
#include "game/online/RemoteConfig/RemoteConfig_Profile.h"
#include "game/online/services/Firebase_Template.h"
#include "platform/RemoteConfigClient.h"

namespace game::RemoteConfig {
namespace {

constexpr std::chrono::hours kMaxFetchAge{12};
constexpr const char* kVersionKey = "LAST_APP_VERSION";

platform::RemoteConfigClient& Client() {
    return platform::Get<platform::RemoteConfigClient>();
}

/// The oldest version of the game that the configuration is meant for.
int RemoteVersion() {
    using Manager = RemoteConfigManager_Template;
    // A missing key counts as version 1, so any game version from 1 up accepts the configuration.
    if (Manager::KeyExists(kVersionKey)) return Manager::GetValue<int>(kVersionKey);
    Trace::LogError(
        "RC: LAST_APP_VERSION DOES NOT EXIST! USING 1 AS APP VERSION! PLEASE SET A LAST_APP_VERSION");
    return 1;
}

}  // namespace

void RemoteConfigManager_Template::Initialize(std::shared_ptr<RemoteConfigSettings> settings,
                                              int appProfileVersion, bool forceNewProfile, Action callback) {
    i = this;
    mySettings = std::move(settings);
    Profile_VersionCode = appProfileVersion;
    firstInitCallback = std::move(callback);
    OnUpdated.AddUnique(this, &RemoteConfigManager_Template::MarkUpdated);

    Profile_RCSettings = std::make_shared<RemoteConfig_Profile>();
    if (!forceNewProfile) Profile_RCSettings = Profile_RCSettings->Load();

    if (!DependencyChecked()) {
        // The fetch can still start later, when the dependencies become valid. Until then the
        // start-up is not held back: cached models stay, and shipped defaults fill only the gaps.
        Firebase_Template::OnDependenciesValid.AddUnique(this,
                                                         &RemoteConfigManager_Template::StartRemoteConfig);
        FillEmptySlots(DefaultModels());
        CallOnce(firstInitCallback);
    } else if (!isRemoteConfigInitialized && !tried) {
        StartRemoteConfig();
    }
}

// Both signals are static and outlive this component, so its handlers have to be taken off.
void RemoteConfigManager_Template::OnDisable() {
    Firebase_Template::OnDependenciesValid.RemoveAll(this);
    OnUpdated.RemoveAll(this);
}

void RemoteConfigManager_Template::StartRemoteConfig() {
    // Unsubscribes first, so that a repeated signal cannot start a second first fetch.
    Firebase_Template::OnDependenciesValid.RemoveAll(this);
    // The client accepts its defaults before the fetch, so they are set even if the fetch fails.
    Client().SetDefaults(GetDefaults(*mySettings));
    Trace::Log("RemoteConfig defaults set! Updating...");
    tried = true;
    FetchAndActivate([this] { AfterFirstFetch(); });
}

void RemoteConfigManager_Template::FetchAndActivate(Action then) {
    Client().Fetch(kMaxFetchAge, WhileAlive(this, [then = std::move(then)] {
                       // The outcome of the fetch is not looked at: a failed one is activated and
                       // continues in the same way. Activation comes before `then`, which builds
                       // the models from the client's values.
                       Client().Activate();
                       then();
                   }));
}

void RemoteConfigManager_Template::AfterFirstFetch() {
    isRemoteConfigInitialized = true;
    // The start-up waits for the done report, so a failing listener must not keep it back.
    Log::Guard([this] {
        // The models come first, so that listeners of OnUpdated already read the new ones.
        Init_RCMODELS();
        OnUpdated.Raise(true);
    });
    CallOnce(firstInitCallback);
    DebugConfigInfo();
    Trace::Log("RemoteConfig Updated");
}

void RemoteConfigManager_Template::UpdateRemoteConfig(std::function<void(bool)> callback) {
    if (!i || !DependencyChecked()) return Call(callback, false);
    i->FetchAndActivate([callback = std::move(callback)] {
        i->Init_RCMODELS();
        OnUpdated.Raise(false);
        // True means that the fetch has ended, not that it brought new values or that the version
        // check let them in.
        Call(callback, true);
    });
}

void RemoteConfigManager_Template::ForceUpdateKey(const std::string& key) {
    // Skips the version check of Init_RCMODELS, and leaves UpToDate as it is.
    if (i) SetSetting(i->TryDeserialize(key, GetValue<std::string>(key)));
}

// Chooses between remote models, shipped defaults and the untouched cache. With LAST_APP_VERSION
// 42, game version 42 takes the remote models. Version 40 keeps a cache that was filled before; if
// it never was, the shipped defaults overwrite the slots and the record counts as filled from then
// on.
void RemoteConfigManager_Template::Init_RCMODELS() {
    const int remoteVersion = RemoteVersion();
    const bool meantForThisVersion = Profile_VersionCode >= remoteVersion;
    if (!meantForThisVersion && Profile_RCSettings->UpdatedFirstTime) {
        Trace::LogWarningFormat("RC: App Version is {0}, but RC Version is {1}, NOT UPDATING!",
                                Profile_VersionCode, remoteVersion);
        return;
    }

    const Models defaults = DefaultModels();
    for (const auto& model : meantForThisVersion ? RemoteModels() : defaults) SetSetting(model);
    // A remote text that failed to parse leaves its slot as it was; the default steps in only if
    // that slot is empty.
    FillEmptySlots(defaults);
    if (meantForThisVersion) UpToDate = true;
    Profile_RCSettings->UpdatedFirstTime = true;
    Profile_RCSettings->SaveInBackground();
}

auto RemoteConfigManager_Template::RemoteModels() const -> Models {
    Models models;
    // The settings record decides which keys are read: a remote key that has no text default there
    // is ignored.
    for (const auto& [key, value] : mySettings->DefaultsDictionary) {
        if (!value.IsText()) continue;
        if (auto model = TryDeserialize(key, GetValue<std::string>(key))) models.push_back(model);
    }
    return models;
}

auto RemoteConfigManager_Template::DefaultModels() const -> Models {
    Models models;
    for (const auto& [key, value] : mySettings->DefaultsDictionary) {
        if (!value.IsText()) continue;
        // Uses the record's own text and never asks the client, so this works before the services
        // are usable.
        if (auto model = TryDeserialize(key, value.StringValue)) models.push_back(model);
    }
    return models;
}

void RemoteConfigManager_Template::FillEmptySlots(const Models& models) const {
    for (const auto& model : models) {
        if (!Profile_RCSettings->HasSetting(model->key())) SetSetting(model);
    }
}

std::shared_ptr<RemoteConfigModel> RemoteConfigManager_Template::TryDeserialize(
    const std::string& key, const std::string& text) const {
    // Catching here, for each key, means that one malformed text costs only its own model. Only
    // JsonError is held back.
    try {
        return Deserialize_RCModel(key, text);
    } catch (const JsonError& error) {
        Trace::LogErrorFormat("RC: Serialización: la key {0} está mal! valor: {1} full error: {2}", key, text,
                              error.what());
        return nullptr;
    }
}

bool RemoteConfigManager_Template::SetSetting(const std::shared_ptr<RemoteConfigModel>& model) {
    // Allows a model to be set before Initialize, which then replaces the record made here.
    if (!Profile_RCSettings) Profile_RCSettings = std::make_shared<RemoteConfig_Profile>();
    return Profile_RCSettings->SetSetting(model);
}

std::map<std::string, std::string> RemoteConfigManager_Template::GetDefaults(
    const RemoteConfigSettings& settings) {
    std::map<std::string, std::string> defaults;
    // The client takes texts only, so an int default of 7 is passed as "7".
    for (const auto& [key, value] : settings.DefaultsDictionary)
        defaults[key] = value.IsText() ? value.StringValue : std::to_string(value.IntValue);
    return defaults;
}

void RemoteConfigManager_Template::DebugConfigInfo() {
    const platform::FetchInfo info = Client().Info();
    const auto text = [](Time::WallTime time) { return DateTime::FromWallClock(time).Format("%x %X"); };
    const std::string status =
        info.FailureReason.empty() ? "Success" : "Failure (" + info.FailureReason + ")";
    Trace::LogFormat("RC Info: \nLastFetch: {0} => {1}\nNextFetch avalaible at: {2}", text(info.FetchTime),
                     status, text(info.ThrottledEndTime));
}

}  // namespace game::RemoteConfig
