#pragma once

#include "engine/core/Ref.h"

namespace engine {

class Component;
class Object;

/// Calls the hooks of the live components, in the order in which they became live, and carries out
/// destruction. For the engine's own use.
class Hooks {
public:
    static void Start();
    static void Update();
    static void Animate();
    static void AppFocus(bool focused);
    static void AppPause(bool paused);
    static void AppQuit();
    static void DestroyDoomed();

private:
    friend class Component;
    friend class Object;

    static void Enlist(Component& component);
    static void Delist(Component& component);
    static void Doom(Component& component);
    static void Doom(Object& object);
};

}  // namespace engine
