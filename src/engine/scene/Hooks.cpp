#include "engine/scene/Hooks.h"

#include <cstdint>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/scene/Object.h"

namespace engine {
namespace {

// A component that stops being live leaves a null, so that a walk in progress keeps its place.
std::vector<Component*> live;
/// Some of `live` are null.
bool holes = false;
/// The components of `live` before this have been started.
std::size_t startedBefore = 0;
std::vector<Ref<Component>> doomedComponents;
std::vector<Ref<Object>> doomedObjects;

/// The live components whose update, or whose animation, is called: all but those whose hook has shown that
/// they have none, in the same order as `live`, and likewise left with a null. `Bind` names the component's
/// place in the list and its flag that tells whether it may have the hook, which only `Hooks` may name.
class Callees {
public:
    void Bind(std::size_t Component::*index, bool Component::*calls) {
        index_ = index;
        calls_ = calls;
    }

    void Add(Component& component) {
        component.*index_ = list_.size();
        list_.push_back(&component);
    }

    void Remove(Component& component) {
        std::size_t& index = component.*index_;
        if (index == SIZE_MAX) return;
        list_[std::exchange(index, SIZE_MAX)] = nullptr;
        holes_ = true;
    }

    /// Calls `hook` on each, and lets go of those that it shows to have none.
    template <class F>
    void Walk(F hook) {
        if (std::exchange(holes_, false)) {
            std::erase(list_, nullptr);
            for (std::size_t index = 0; index < list_.size(); ++index) list_[index]->*index_ = index;
        }
        for (std::size_t index = 0, count = list_.size(); index < count; ++index) {
            Component* component = list_[index];
            if (!component) continue;
            Log::Guard([&] { hook(*component); });
            // A hook that has left the list, and come back to it, is elsewhere by now.
            if (!(component->*calls_) && list_[index] == component) Remove(*component);
        }
    }

private:
    std::size_t Component::*index_ = nullptr;
    bool Component::*calls_ = nullptr;
    std::vector<Component*> list_;
    bool holes_ = false;
};

Callees updating, animating;

template <class F>
void ForEachLive(F hook) {
    for (std::size_t index = 0, count = live.size(); index < count; ++index) {
        if (Component* component = live[index]) Log::Guard([&] { hook(*component); });
    }
}

}  // namespace

void Hooks::Start() {
    // With no gap, only what was enlisted since, at the end, can be new.
    if (std::exchange(holes, false)) {
        std::erase(live, nullptr);
        for (std::size_t index = 0; index < live.size(); ++index) live[index]->liveIndex_ = index;
        startedBefore = 0;
    }

    // The list grows on the way: what one start wakes also starts in this frame.
    for (std::size_t index = startedBefore; index < live.size(); ++index) {
        Component* component = live[index];
        if (component && !std::exchange(component->started_, true)) Log::Guard([&] { component->OnStart(); });
    }
    startedBefore = holes ? 0 : live.size();
}

void Hooks::Update() {
    updating.Walk([](Component& component) {
        if (component.started_) component.OnUpdate();
    });
}

void Hooks::Animate() {
    animating.Walk([](Component& component) { component.OnAnimate(); });
}

void Hooks::AppFocus(bool focused) {
    ForEachLive([&](Component& component) { component.OnAppFocus(focused); });
}

void Hooks::AppPause(bool paused) {
    ForEachLive([&](Component& component) { component.OnAppPause(paused); });
}

void Hooks::AppQuit() {
    ForEachLive([](Component& component) { component.OnAppQuit(); });
}

void Hooks::DestroyDoomed() {
    while (!doomedComponents.empty() || !doomedObjects.empty()) {
        for (const auto& component : std::exchange(doomedComponents, {})) {
            if (component) component->Owner().RemoveNow(*component);
        }
        for (const auto& object : std::exchange(doomedObjects, {})) {
            if (object) object->DestroyNow();
        }
    }
}

void Hooks::Enlist(Component& component) {
    // Before the first component is enlisted.
    [[maybe_unused]] static const bool bound = [] {
        updating.Bind(&Component::updateIndex_, &Component::updates_);
        animating.Bind(&Component::animateIndex_, &Component::animates_);
        return true;
    }();
    component.liveIndex_ = live.size();
    live.push_back(&component);
    if (component.updates_) updating.Add(component);
    if (component.animates_) animating.Add(component);
}

void Hooks::Delist(Component& component) {
    live[component.liveIndex_] = nullptr;
    holes = true;
    updating.Remove(component);
    animating.Remove(component);
}

void Hooks::Doom(Component& component) {
    doomedComponents.emplace_back(component);
}

void Hooks::Doom(Object& object) {
    doomedObjects.emplace_back(object);
}

}  // namespace engine
