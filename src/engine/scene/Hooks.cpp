#include "engine/scene/Hooks.h"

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
    ForEachLive([](Component& component) {
        if (component.started_) component.OnUpdate();
    });
}

void Hooks::Animate() {
    ForEachLive([](Component& component) { component.OnAnimate(); });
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
    component.liveIndex_ = live.size();
    live.push_back(&component);
}

void Hooks::Delist(Component& component) {
    live[component.liveIndex_] = nullptr;
    holes = true;
}

void Hooks::Doom(Component& component) {
    doomedComponents.emplace_back(component);
}

void Hooks::Doom(Object& object) {
    doomedObjects.emplace_back(object);
}

}  // namespace engine
