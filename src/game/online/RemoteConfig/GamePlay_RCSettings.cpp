/*
 * Turns the comma-separated level text into numbers on the first call and keeps the result, even
 * an empty one, so a missing text is reported once per model.
 */
#include "game/online/RemoteConfig/GamePlay_RCSettings.h"

#include "game/foundation/core/Strings.h"
#include "platform/CrashReporter.h"

namespace game::RemoteConfig {

const std::vector<int>& GamePlay_RCSettings::LevelsToShowRate() const {
    if (_ls) return *_ls;
    _ls.emplace();
    if (!RATE_LEVELS) {
        platform::ReportNonFatal(
            "[CONTROLADO] - Clave de RC: RATE_LEVELS noestá bien => the text is missing");
        return *_ls;
    }
    for (const std::string& piece : Strings::Split(*RATE_LEVELS, ',')) {
        // Unreadable pieces and zeros are dropped: "3,x,0,8" gives 3 and 8.
        if (const int level = Strings::TryParse<int>(piece).value_or(0)) _ls->push_back(level);
    }
    return *_ls;
}

}  // namespace game::RemoteConfig
