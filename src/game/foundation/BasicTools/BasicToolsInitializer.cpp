/*
 * Hands the loaded version record, or null when it is missing, to the labels' shared pointer
 * before reporting the plug-in done.
 */
#include "game/foundation/BasicTools/BasicToolsInitializer.h"

#include "game/foundation/BasicTools/VersionCode.h"

namespace game {

void BasicToolsInitializer::Initialize(const ZorvanInitParameters& parameters) {
    parameters.SettingsLoader.Load<VersionCodeSettings>(VersionCodeSettings::kResourceName, [=](auto record) {
        VersionCode::settings = record;
        Call(parameters.Callback);
    });
}

}  // namespace game
