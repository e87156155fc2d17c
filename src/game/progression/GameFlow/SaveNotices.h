#pragma once

#include <deque>
#include <filesystem>
#include <optional>

#include "game/foundation/core/SaveHealth.h"

namespace game {

/// Tells the player when progress is not being kept: a toast for each kind of problem that makes saves
/// fail and one when saving works again, and a dialog when the profile could not be read and a new one was
/// made. What happens before the toasts or the dialogs are ready waits for them. The flow drives it. Main
/// thread only.
class SaveNotices {
public:
    /// The toast for each problem, and for its end.
    static std::string KeyOf(SaveProblem problem);
    static constexpr const char* kResumedKey = "<SAVE_RESUMED>";
    /// The pop-up preset of the dialog.
    static constexpr const char* kProgressLostPreset = "ProgressLost";

    /// Hears the save files' problems for as long as `owner` lives.
    static void Listen(const Tracked& owner);
    /// The profile could not be read, and the old one is kept as `copy`.
    static void TellProgressLost(const std::filesystem::path& copy);
    /// Shows what waits and can be shown: toasts one after the other, and the dialog where `dialogFits`
    /// and no other pop-up is up.
    static void ShowWhatWaits(bool dialogFits);

private:
    static bool ToastIsFree();

    static inline std::deque<std::string> toasts_;
    static inline std::optional<std::filesystem::path> lostProfileCopy_;
};

}  // namespace game
