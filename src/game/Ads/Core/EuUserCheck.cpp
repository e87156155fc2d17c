#include "game/Ads/Core/EuUserCheck.h"

#include "engine/core/Log.h"
#include "platform/Bridge.h"

namespace game {

bool EuUserCheck::isEuUser() {
    engine::Log::Info("Checking User In Android");
    auto& bridge = platform::Get<platform::Bridge>();
    return std::get<bool>(
        bridge.CallStatic("com.pandorlu.euusercheck.EUUserCheck", "isEU", {bridge.CurrentActivity()}));
}

}  // namespace game
