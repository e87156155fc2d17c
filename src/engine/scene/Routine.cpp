/*
 * Runs coroutines across frames. `Routines::Start` lists a routine and runs it to its first wait,
 * which records itself in the `RunningRoutine`; the two resume walks later continue those whose
 * wait has ended. Awaiting another `Routine` makes its frame the current one, and its end leads
 * back to the caller. The list owns the routines, while handles only observe them, so a handle may
 * outlive its routine.
 */
#include "engine/scene/Routine.h"

#include <limits>
#include <optional>
#include <vector>

#include "engine/core/Log.h"
#include "engine/scene/Routines.h"

namespace engine {

struct RunningRoutine {
    explicit RunningRoutine(Routine routine) : root(std::move(routine)), current(root->frame_) {
        current.promise().running = this;
    }

    /// Real seconds until `Due` may hold.
    double SecondsToDue() const {
        // `stopped` is tested first, because `wait` may then point into a freed frame.
        if (stopped || !wait) return std::numeric_limits<double>::infinity();
        switch (wait->kind_) {
            case Wait::Kind::GameTime:
                // Converts game seconds to real ones: 3 left at a scale of 2 are 1.5. While game
                // time stands still, the wait has no end in sight.
                return Time::Scale > 0 ? (wait->until_ - Time::Now()) / Time::Scale
                                       : std::numeric_limits<double>::infinity();
            case Wait::Kind::RealTime:
            case Wait::Kind::NextFrame: return wait->until_ - Time::RealNow();
            case Wait::Kind::Condition: return ConditionHolds() ? 0 : std::numeric_limits<double>::infinity();
            case Wait::Kind::EndOfFrame: break;
        }
        return 0;
    }

    /// A condition that fails is left for the frame to report.
    bool ConditionHolds() const {
        try {
            return wait->condition_();
        } catch (...) {
            // Counting as met brings the frame on, where `Due` throws inside `Execute` and the
            // routine ends.
            return true;
        }
    }

    bool WaitsForCondition() const { return !stopped && wait && wait->kind_ == Wait::Kind::Condition; }

    // Needs a routine that has run and is neither stopped nor executing: `Resume` leaves such a
    // one with a wait.
    bool WaitsForEndOfFrame() const { return wait->kind_ == Wait::Kind::EndOfFrame; }

    bool Due() const {
        // Frame times add up with rounding errors, which must not cost a wait one frame more.
        constexpr double kSlack = 1e-6;
        // A wait begun in this frame cannot end in it, so even one of zero seconds lasts until the
        // next.
        if (waitingSince == Time::Frame()) return false;
        switch (wait->kind_) {
            case Wait::Kind::NextFrame: return true;
            case Wait::Kind::GameTime: return Time::Now() + kSlack >= wait->until_;
            case Wait::Kind::RealTime: return Time::RealNow() + kSlack >= wait->until_;
            case Wait::Kind::Condition: return wait->condition_();
            case Wait::Kind::EndOfFrame: break;
        }
        return false;
    }

    /// Runs `step`, during which a stop must not free the routine under its own feet.
    template <class F>
    void Execute(F step) {
        executing = true;
        bool completed = false;
        Log::Guard([&] {
            step();
            completed = true;
        });
        executing = false;
        // Carries out a stop that came during the step, and also ends a routine whose step threw.
        if (stopped || !completed) Stop();
    }

    /// Runs until a wait, stepping into awaited routines and back out of finished ones.
    void Resume() {
        // The old wait belongs to a frame that is about to move on, and the loop ends when a new
        // one is recorded.
        wait = nullptr;
        while (!wait && !stopped) {
            // A copy, because awaiting another routine changes `current` during the call. A frame
            // that is not done has either reached a wait or handed over to such a routine, which
            // the next round runs.
            const Routine::Frame frame = current;
            frame.resume();
            if (!frame.done()) continue;
            current = frame.promise().caller;
            if (current) continue;
            stopped = true;
            // The outermost routine has no awaiting caller, so its failure is rethrown here for
            // the guard in `Execute`.
            root->await_resume();
        }
    }

    void Stop() {
        stopped = true;
        // A coroutine may be destroyed only while suspended, so a routine that stops itself is
        // freed later, by `Execute`.
        if (!executing) root.reset();
    }

    std::optional<Routine> root;
    Routine::Frame current;
    const Wait* wait = nullptr;  // Lives in the suspended frame.
    std::uint64_t waitingSince = 0;
    bool executing = false;
    bool stopped = false;
};

namespace {

std::vector<std::shared_ptr<RunningRoutine>>& Started() {
    // Never freed, so the end of the program does not destroy routines among other statics.
    static auto* const routines = new std::vector<std::shared_ptr<RunningRoutine>>;
    return *routines;
}

template <class Predicate>
void ResumeWhere(Predicate due) {
    // By index: resuming one routine may start others.
    for (std::size_t index = 0, count = Started().size(); index < count; ++index) {
        // Refers to the routine, not to its place in the list, which may be reallocated when
        // others start. Those have already run to their first wait and are left for a later walk.
        RunningRoutine& routine = *Started()[index];
        if (routine.stopped || routine.executing) continue;
        // The test runs inside `Execute` too, so a condition that throws ends only its own
        // routine.
        routine.Execute([&] {
            if (due(routine)) routine.Resume();
        });
    }
    std::erase_if(Started(), [](const auto& routine) { return routine->stopped && !routine->executing; });
}

}  // namespace

void Routine::await_suspend(Frame caller) {
    promise_type& promise = frame_.promise();
    promise.caller = caller;
    // Shared along the whole chain, so a wait at any depth reaches the same `RunningRoutine`.
    promise.running = caller.promise().running;
    promise.running->current = frame_;
}

void Routine::await_resume() const {
    // Passes a failure on to the routine that awaited this one, which may catch it.
    if (frame_.promise().failure) std::rethrow_exception(frame_.promise().failure);
}

void Wait::await_suspend(Routine::Frame frame) {
    frame.promise().running->wait = this;
    frame.promise().running->waitingSince = Time::Frame();
}

bool RoutineHandle::Running() const {
    const auto routine = routine_.lock();
    return routine && !routine->stopped;
}

void RoutineHandle::Stop() {
    if (const auto routine = routine_.lock()) routine->Stop();
}

Routine BlendOver(float seconds, std::function<void(float)> apply, Clock clock) {
    // With frames of 0.4 s and a length of 1 s, `apply` gets 0, 0.4, 0.8 and 1. A length of 0
    // skips the loop, and with it the division.
    for (float elapsed = 0; elapsed < seconds;
         elapsed += clock == Clock::Game ? Time::Delta() : Time::RealDelta()) {
        apply(elapsed / seconds);
        co_await NextFrame();
    }
    apply(1);
}

RoutineHandle Routines::Start(Routine routine, const std::function<void(RoutineHandle)>& beforeRunning) {
    const auto running = std::make_shared<RunningRoutine>(std::move(routine));
    Started().push_back(running);
    beforeRunning(RoutineHandle(running));
    running->Execute([&] { running->Resume(); });
    // The routine may have finished already, in which case the handle is not `Running`.
    return RoutineHandle(running);
}

void Routines::ResumeDue() {
    ResumeWhere([](const RunningRoutine& routine) { return routine.Due(); });
}

float Routines::SecondsToNextWake() {
    double soonest = std::numeric_limits<double>::infinity();
    for (const auto& routine : Started()) soonest = std::min(soonest, routine->SecondsToDue());
    // Overdue waits give 0, and infinity means that no wait has a known end.
    return float(std::max(soonest, 0.0));
}

// An unmet condition counts as infinite in `SecondsToNextWake`, yet may come true at any time.
bool Routines::WaitsForConditions() {
    return std::ranges::any_of(Started(), [](const auto& routine) { return routine->WaitsForCondition(); });
}

void Routines::ResumeAtEndOfFrame() {
    // Unlike `Due`, this has no frame test, so a wait begun in this frame can end in it.
    ResumeWhere([](const RunningRoutine& routine) { return routine.WaitsForEndOfFrame(); });
}

}  // namespace engine
