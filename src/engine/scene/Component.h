#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Signal.h"
#include "engine/scene/Routine.h"

namespace engine {

class Object;

/// A piece of behaviour or appearance on an `Object`, made by `Object::Add`. `Owner()` is not valid in the
/// constructor: set-up belongs in the hooks. An exception that leaves a hook is logged.
class Component : public Tracked {
public:
    Object& Owner() const { return *owner_; }

    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    /// Enabled, and its object is active in the hierarchy.
    bool IsLive() const { return live_; }

    /// Removes this component, not its object, at the end of the frame.
    void Destroy();

    /// Runs `routine` to its first wait at once. It ends when the object is deactivated or the component
    /// destroyed, but outlasts `SetEnabled(false)`. On an inactive object nothing is started.
    RoutineHandle StartRoutine(Routine routine);
    /// Stops the routine that `slot` names and starts `routine` in its place.
    void RestartRoutine(RoutineHandle& slot, Routine routine);
    void StopAllRoutines();
    /// A routine that calls `action` after `seconds`; after 0 s is on the next frame.
    RoutineHandle After(float seconds, Action action, Clock clock = Clock::Game);

protected:
    /// Whenever the object becomes active, ahead of the other hooks of all that wakes with it. For geometry
    /// that those hooks will read; it must not change the tree.
    virtual void OnActivating() {}
    /// Once, the first time that the object is active.
    virtual void OnCreate() {}
    /// Whenever the component becomes live.
    virtual void OnEnable() {}
    /// Once, before the first `OnUpdate`.
    virtual void OnStart() {}
    /// Every frame while live, after the pointer notifications and before the routines. This one tells the
    /// engine that the component has no update of its own, and it is not called again: an override does not
    /// call it.
    virtual void OnUpdate() { updates_ = false; }
    /// Every frame while live, after the routines and before layout; this one as `OnUpdate`'s.
    virtual void OnAnimate() { animates_ = false; }
    /// Whenever the component stops being live, also ahead of its destruction.
    virtual void OnDisable() {}
    /// Once, if `OnCreate` ran.
    virtual void OnDestroy() {}

    virtual void OnAppFocus(bool /*focused*/) {}
    virtual void OnAppPause(bool /*paused*/) {}
    virtual void OnAppQuit() {}

private:
    friend class Object;
    friend class Hooks;

    /// Runs the hooks that a change of the enabled or active flags calls for.
    void Refresh();
    void Retire();
    RoutineHandle Start(Routine routine, RoutineHandle* slot);

    Object* owner_ = nullptr;
    std::vector<RoutineHandle> routines_;
    std::size_t liveIndex_ = 0;
    // Places in the lists of those whose update and animation are called, SIZE_MAX when out of them.
    std::size_t updateIndex_ = SIZE_MAX, animateIndex_ = SIZE_MAX;
    // Until its own hook shows that it has none.
    bool updates_ = true;
    bool animates_ = true;
    bool enabled_ = true;
    bool created_ = false;
    bool started_ = false;
    bool live_ = false;
    bool retired_ = false;
};

}  // namespace engine
