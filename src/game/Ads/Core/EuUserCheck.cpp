/*
 * Asks a Java class through the platform bridge where the player is, and turns a failure into the
 * stricter answer.
 */
#include "game/Ads/Core/EuUserCheck.h"

#include "engine/core/Log.h"
#include "game/foundation/core/Trace.h"
#include "platform/Bridge.h"

namespace game {

bool EuUserCheck::isEuUser() {
    engine::Log::Info("Checking User In Android");
    try {
        auto& bridge = platform::Get<platform::Bridge>();
        // An answer of another type also ends in the handler below, as std::get then throws a
        // std::exception.
        return std::get<bool>(
            bridge.CallStatic("com.pandorlu.euusercheck.EUUserCheck", "isEU", {bridge.CurrentActivity()}));
    } catch (const std::exception& failure) {
        Trace::LogErrorFormat("The EU check failed, so the player counts as in the EU: {0}", failure.what());
        return true;
    }
}

}  // namespace game
