/*
 * Runs the dependency check and releases service calls according to its result. `Initialize`
 * clears both flags, `OnChecked` handles the answer on the main thread, and actions passed in
 * before that wait in routines that poll the flags. Listeners hear the result before the start-up
 * callback is called.
 */
#include "game/online/services/Firebase_Template.h"

#include "engine/core/Log.h"
#include "engine/core/MainThread.h"

namespace game {

using platform::DependencyStatus;

void Firebase_Template::Initialize(Action callback) {
    DependenciesValid = false;
    failed_ = false;
    const auto finish = WhileAlive(this, [this, callback = std::move(callback)](DependencyStatus status) {
        OnChecked(status, callback);
    });
    // The answer may come on another thread, while the flags, signals and routines are used on the
    // main one.
    platform::Get<platform::ServiceCheck>().CheckAndFixDependencies(
        [finish](DependencyStatus status) { MainThread::Post([finish, status] { finish(status); }); });
}

void Firebase_Template::OnChecked(DependencyStatus status, const Action& callback) {
    DependenciesValid = status == DependencyStatus::Available;
    failed_ = !DependenciesValid;
    if (failed_) Log::Error(std::string("The online services cannot be used: ") + NameOf(status));

    // The start-up waits for `callback`, so a failing listener must not keep it back.
    Log::Guard([&] {
        OnDependenciesChecked.Raise(status);
        if (!failed_) OnDependenciesValid.Raise();
    });
    Call(callback);
}

void Firebase_Template::DoFirebaseAction(Action act) {
    if (DependenciesValid) {
        Call(act);
    } else if (Firebase_Template* gate = i()) {
        gate->WaitDependencies(std::move(act));
    } else {
        // Not through `Trace`, whose reports come back here.
        Log::Error(
            "A service action was attempted without resolved dependencies and without a gate instance");
    }
}

void Firebase_Template::WaitDependencies(Action act) {
    StartRoutine(RunWhenValid(std::move(act)));
}

Routine Firebase_Template::RunWhenValid(Action act) {
    // Watching `failed_` too ends the wait after a failed check, and the action is then dropped.
    co_await Until([this] { return DependenciesValid || failed_; });
    if (!DependenciesValid) co_return;
    co_await NextFrame();
    Call(act);
}

}  // namespace game
