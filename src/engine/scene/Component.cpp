/*
 * Turns a component's enabled flag, its object's activity and its retirement into hook calls.
 * Changes to any of these end in `Refresh`, which compares the wanted state with the one last
 * acted on and runs only the hooks that the difference calls for. The component also keeps handles
 * to its routines and stops them when its object is no longer active.
 */
#include "engine/scene/Component.h"

#include "engine/core/Log.h"
#include "engine/scene/Hooks.h"
#include "engine/scene/Object.h"
#include "engine/scene/Routines.h"

namespace engine {
namespace {

Routine Delayed(float seconds, Action action, Clock clock) {
    if (clock == Clock::Game) {
        co_await Seconds(seconds);
    } else {
        co_await RealSeconds(seconds);
    }
    Call(action);
}

}  // namespace

void Component::SetEnabled(bool enabled) {
    enabled_ = enabled;
    Refresh();
}

void Component::Destroy() {
    Hooks::Doom(*this);
}

RoutineHandle Component::StartRoutine(Routine routine) {
    return Start(std::move(routine), nullptr);
}

void Component::RestartRoutine(RoutineHandle& slot, Routine routine) {
    slot.Stop();
    Start(std::move(routine), &slot);
}

RoutineHandle Component::Start(Routine routine, RoutineHandle* slot) {
    if (retired_ || !owner_->ActiveInHierarchy()) {
        Log::Warning("A routine cannot start on the inactive object '" + owner_->Name + "'");
        return {};
    }
    // Finished routines leave the list only here or when all are stopped.
    std::erase_if(routines_, [](const RoutineHandle& handle) { return !handle.Running(); });
    // The handle is stored first, because the routine's opening steps may already stop or replace it.
    return Routines::Start(std::move(routine), [&](const RoutineHandle& handle) {
        routines_.push_back(handle);
        if (slot) *slot = handle;
    });
}

void Component::StopAllRoutines() {
    // The list is emptied first, since ending a routine destroys its locals, whose destructors may
    // reach this component again.
    for (RoutineHandle& routine : std::exchange(routines_, {})) routine.Stop();
}

RoutineHandle Component::After(float seconds, Action action, Clock clock) {
    return StartRoutine(Delayed(seconds, std::move(action), clock));
}

void Component::Refresh() {
    const auto awake = [&] { return !retired_ && owner_->ActiveInHierarchy(); };
    // The flag is set ahead of the call, so an `OnCreate` that leads back here does not run twice.
    if (awake() && !std::exchange(created_, true)) Log::Guard([&] { OnCreate(); });
    if (!awake()) StopAllRoutines();

    // Worked out again after `OnCreate`: if that called `SetEnabled(false)`, `live` is false here
    // and `OnEnable` is skipped.
    const bool live = enabled_ && awake();
    if (live == std::exchange(live_, live)) return;
    if (live) {
        // Enlisted before `OnEnable`, because a hook that disables the component makes `Delist`
        // use its `liveIndex_`.
        Hooks::Enlist(*this);
        Log::Guard([&] { OnEnable(); });
    } else {
        Hooks::Delist(*this);
        Log::Guard([&] { OnDisable(); });
    }
}

void Component::Retire() {
    if (std::exchange(retired_, true)) return;
    // With `retired_` set, this stops the routines and runs any `OnDisable` due, ahead of
    // `OnDestroy`.
    Refresh();
    if (created_) Log::Guard([&] { OnDestroy(); });
}

}  // namespace engine
