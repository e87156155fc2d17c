/*
 * A delay is counted down by posting the work again, frame after frame.
 */
#include "platform/desktop/Faults.h"

#include "engine/core/MainThread.h"
#include "engine/core/Time.h"

namespace platform {
namespace {

void PostAfter(float seconds, std::function<void()> work) {
    engine::MainThread::Post([seconds, work = std::move(work)]() mutable {
        // A delay of 0.05 with frames of 0.02 leaves 0.03, then 0.01, and runs on the third turn.
        const float left = seconds - engine::Time::RealDelta();
        left > 0 ? PostAfter(left, std::move(work)) : work();
    });
}

}  // namespace

void Faults::Deliver(std::function<void()> answer) const {
    PostAfter(Delay, std::move(answer));
}

}  // namespace platform
