#include "game/table/GameController.h"

#include "game/toolkit/ui/ResolutionChecker.h"

namespace game {
namespace {

constexpr const char* kRotationLockReason = "Animation";

}  // namespace

void GameController::SetRunningAnimation(bool running) {
    runningAnimations_ = running;
    if (running) {
        ResolutionChecker::LockRotationWithReason(kRotationLockReason);
        OnRunningAnimationsEnd.Clear();
    } else {
        ResolutionChecker::UnlockRotationWithReason(kRotationLockReason);
        OnRunningAnimationsEnd.RaiseAndClear();
    }
}

}  // namespace game
