#include "game/foundation/BasicTools/VersionCode.h"

#include "platform/Device.h"

namespace game {

std::string VersionCode::versionCode() {
    if (settings && !settings->Version.empty()) return settings->Version;
    return platform::Get<platform::Device>().AppVersion();
}

void VersionCode::UpdateText() {
    if (!_myText) _myText = Owner().Get<Text>();
    _myText->Content = Version_Prefix + versionCode() + Version_Sufix;
}

}  // namespace game
