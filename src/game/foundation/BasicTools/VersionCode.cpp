/*
 * Builds the label from prefix, version and suffix, loading the shared record on demand; while
 * none is found, each call tries again.
 */
#include "game/foundation/BasicTools/VersionCode.h"

#include "engine/resources/Resources.h"

namespace game {

std::string VersionCode::versionCode() {
    if (!settings) settings = Resources::Load<VersionCodeSettings>(VersionCodeSettings::kResourceName);
    return settings ? settings->Version : "";
}

void VersionCode::UpdateText() {
    if (!_myText) _myText = Owner().Get<Text>();
    _myText->Content = Version_Prefix + versionCode() + Version_Sufix;
}

}  // namespace game
