/*
 * Holds a continuation back while an interstitial is pending, checking a shared flag once a frame
 * up to a limit.
 */
#include "game/toolkit/PopUps/AdvancedPopUp.h"

#include "game/foundation/core/Trace.h"
#include "game/progression/GameFlow/LoadingScreenManager.h"

namespace game {
namespace {

constexpr float kLongestInterstitialWait = 0.5f;

}  // namespace

RoutineHandle AdvancedPopUp::WaitInterstitial(Action continuation) {
    return StartRoutine(_waitInterstitial(std::move(continuation)));
}

Routine AdvancedPopUp::_waitInterstitial(Action continuation) {
    float waited = 0;
    while (LoadingScreenManager::WaitInterstitial && waited < kLongestInterstitialWait) {
        waited += Time::Delta();
        co_await NextFrame();
    }
    // With nothing pending the loop is skipped and `waited` is 0, so the first text is logged.
    Trace::Log(waited < kLongestInterstitialWait ? "Settings: Waiting interstitial aborted early"
                                                 : "Settings: Waiting interstitial timeout");
    // Runs whichever way the wait ended.
    Call(continuation);
}

}  // namespace game
