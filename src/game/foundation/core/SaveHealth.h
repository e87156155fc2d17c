#pragma once

#include <cerrno>
#include <set>
#include <string>
#include <system_error>

#include "game/Prelude.h"

namespace game {

/// What keeps saves from reaching the disk, as the player is told of it.
enum class SaveProblem {
    /// No room is left, or the file may grow no more.
    DiskFull,
    /// The data folder is read-only, gone, or refuses for another reason.
    Unwritable,
};

/// Keeps count of which save files failed at their last write, so that the player hears of a problem once
/// for each kind while it lasts, and once more when saving works again. Main thread only.
class SaveHealth {
public:
    /// Raised by the first failure of each kind since saving last worked.
    static inline Signal<SaveProblem> OnProblem;
    /// Raised when every file that had failed has been written again.
    static inline Signal<> OnRecovered;

    /// The outcome of a write of the file `name`: what made it fail, or nothing.
    static void Report(const std::string& name, std::error_code failure);
    /// The last write of `name` failed.
    static bool Failing(const std::string& name) { return failing_.contains(name); }
    static SaveProblem KindOf(std::error_code failure);

private:
    static inline std::set<std::string> failing_;
    static inline std::set<SaveProblem> told_;
};

}  // namespace game
