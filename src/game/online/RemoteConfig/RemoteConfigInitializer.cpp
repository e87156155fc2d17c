/*
 * Brings up the remote configuration at start-up. Initialize adds the manager component, loads the
 * settings record and hands both to Start, which checks that everything needed is there before it
 * passes control to the manager. The done callback travels along this path, so either Start or the
 * manager reports it.
 */
#include "game/online/RemoteConfig/RemoteConfigInitializer.h"

#include "game/foundation/core/Trace.h"
#include "game/online/RemoteConfig/RemoteConfigManager.h"
#include "game/online/RemoteConfig/RemoteConfigSettings.h"
#include "game/online/services/ServiceInitializers.h"
#include "game/progression/GameFlow/GameBehaviour.h"

namespace game::RemoteConfig {
namespace {

constexpr const char* kBehaviourRecord = "GameBehaviour";

void Start(RemoteConfigManager& manager, std::shared_ptr<RemoteConfigSettings> settings, const Action& done) {
    const auto behaviour = Resources::Load<GameBehaviour>(kBehaviourRecord);
    // The order matters: the behaviour record is tested for null before its VersionCode is read.
    // The first thing missing is the one named in the log, and -1 counts as no version.
    const char* missing = !settings                      ? RemoteConfigSettings::prefsPathFromResources
                          : !behaviour                   ? kBehaviourRecord
                          : behaviour->VersionCode == -1 ? "VersionCode"
                                                         : nullptr;
    if (missing) {
        Trace::LogErrorFormat("RC: Remote Config cannot start without {0}", missing);
        // Done is reported here because the manager, left uninitialised, will not do it.
        Call(done);
        return;
    }
    manager.Initialize(std::move(settings), behaviour->VersionCode, behaviour->ForceNewProfile, done);
}

}  // namespace

ZorvanLinker RemoteConfigInitializer::Link() const {
    return ZorvanLinker::Optional(Name, "Z_RC", {Firebase_TemplateInitializer::Name});
}

void RemoteConfigInitializer::Initialize(const ZorvanInitParameters& parameters) {
    const Ref<RemoteConfigManager> manager = parameters.gameObject->Add<RemoteConfigManager>();
    parameters.SettingsLoader.Load<RemoteConfigSettings>(
        RemoteConfigSettings::prefsPathFromResources,
        [manager, done = parameters.Callback](auto settings) { Start(*manager, settings, done); });
}

}  // namespace game::RemoteConfig
