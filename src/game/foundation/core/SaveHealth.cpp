/*
 * Turns the outcomes of writes into one signal per kind of problem and one on recovery.
 */
#include "game/foundation/core/SaveHealth.h"

namespace game {

void SaveHealth::Report(const std::string& name, std::error_code failure) {
    if (failure) {
        failing_.insert(name);
        const SaveProblem kind = KindOf(failure);
        if (told_.insert(kind).second) OnProblem.Raise(kind);
    } else if (failing_.erase(name) > 0 && failing_.empty() && !told_.empty()) {
        // Cleared before the signal, so that a failure reported by a listener counts as new and is
        // told again.
        told_.clear();
        OnRecovered.Raise();
    }
}

SaveProblem SaveHealth::KindOf(std::error_code failure) {
    const bool full = failure == std::errc::no_space_on_device || failure == std::errc::file_too_large ||
                      failure.value() == EDQUOT;
    return full ? SaveProblem::DiskFull : SaveProblem::Unwritable;
}

}  // namespace game
