/*
 * Plays a particle effect for a set time, then lets it fade before switching its object off.
 */
#include "game/table/cards/Shine.h"

namespace game {
namespace {

constexpr float kFadeSeconds = 1;

}  // namespace

Routine Shine::Shining(float time) {
    if (!myParticles) co_return;
    myParticles->Owner().SetActive(true);
    myParticles->Play();
    co_await WaitUnlessAborted(time);
    myParticles->Stop();
    // After an abort neither branch waits. An abort during the fade itself shortens it only when
    // `AbortCutsTheFade` is set.
    if (AbortCutsTheFade) {
        co_await WaitUnlessAborted(kFadeSeconds);
    } else if (!abortEmiting) {
        co_await Seconds(kFadeSeconds);
    }
    myParticles->Owner().SetActive(false);
}

Routine Shine::WaitUnlessAborted(float seconds) const {
    for (float waited = 0; waited < seconds && !abortEmiting; waited += Time::Delta()) co_await NextFrame();
}

}  // namespace game
