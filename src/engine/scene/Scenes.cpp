/*
 * Queues the scenes that are asked for and swaps them in when `ApplyLoads` runs, never inside the
 * call that asks. The caller shares the `SceneLoad` of its request, reads the progress there and
 * can hold the activation back. `Activate` hangs each scene as one root under `World()`, fills it
 * while it is inactive and then wakes it. A change in single mode first destroys every root but
 * the persistent one.
 */
#include "engine/scene/Scenes.h"

#include <algorithm>
#include <deque>

#include "engine/core/Log.h"
#include "engine/scene/Hooks.h"

namespace engine {
namespace {

struct Registered {
    std::string name;
    Builder build;
};

struct Pending {
    std::string name;
    SceneMode mode;
    int framesToGetReady;
    std::shared_ptr<SceneLoad> load;
};

std::vector<Registered> registered;
std::deque<Pending> pending;
Ref<Object> activeRoot;
Ref<Object> persistentRoot;

Registered* FindScene(const std::string& name) {
    const auto found = std::ranges::find(registered, name, &Registered::name);
    return found == registered.end() ? nullptr : &*found;
}

std::shared_ptr<SceneLoad> Request(const std::string& name, SceneMode mode, int framesToGetReady) {
    // Tested here so that `Activate` can use the result of `FindScene` without a test: names are
    // never removed.
    if (!FindScene(name)) {
        Log::Error("There is no scene named '" + name + "'");
        return nullptr;
    }
    return pending.emplace_back(Pending{name, mode, framesToGetReady, std::make_shared<SceneLoad>()}).load;
}

}  // namespace

void Scenes::Register(std::string name, Builder build) {
    if (Registered* known = FindScene(name)) {
        // The entry keeps its place, so the indices of `NameAt` do not shift.
        known->build = std::move(build);
    } else {
        registered.push_back({std::move(name), std::move(build)});
    }
}

std::optional<std::string> Scenes::NameAt(int index) {
    if (index < 0 || index >= std::ssize(registered)) return std::nullopt;
    return registered[index].name;
}

std::shared_ptr<SceneLoad> Scenes::Load(const std::string& name, SceneMode mode) {
    return Request(name, mode, 0);
}

std::shared_ptr<SceneLoad> Scenes::LoadAsync(const std::string& name, SceneMode mode) {
    return Request(name, mode, 1);
}

const std::string& Scenes::ActiveName() {
    return ActiveRoot().Name;
}

bool Scenes::IsLoaded(const std::string& name) {
    return World().Child(name) != nullptr;
}

Object& Scenes::World() {
    static Object* const world = [] {
        auto* root = new Object("World", true);
        root->activeInHierarchy_ = true;
        return root;
    }();
    return *world;
}

Object& Scenes::ActiveRoot() {
    // A root without a name stands for no loaded scene: `ActiveName` is empty and `UnloadScenes`
    // raises no signal for it.
    if (!activeRoot) activeRoot = World().AddChild("");
    return *activeRoot;
}

Object& Scenes::PersistentRoot() {
    if (!persistentRoot) persistentRoot = World().AddChild("Persistent");
    return *persistentRoot;
}

void Scenes::Keep(Object& object) {
    if (!object.IsWithin(PersistentRoot())) object.SetParent(PersistentRoot());
}

void Scenes::ApplyLoads() {
    // Loads that these scenes ask for while they wake wait for the next frame.
    std::deque<Pending> waiting;
    for (Pending& request : std::exchange(pending, {})) {
        SceneLoad& load = *request.load;
        load.Progress = SceneLoad::kReady;
        // `LoadAsync` asks with 1, so its first pass only sets 0 and puts it off; a later pass
        // activates it once `AllowActivation` is true. `Load` asks with 0 and goes in on the first
        // pass if that is allowed.
        if (request.framesToGetReady > 0 || !load.AllowActivation) {
            request.framesToGetReady = 0;
            waiting.push_back(std::move(request));
            continue;
        }
        Activate(request.name, request.mode);
        load.Progress = 1;
        load.Done = true;
        Log::Guard([&] { load.OnCompleted.RaiseAndClear(); });
    }
    // Goes in front of what was asked for during the loop, which keeps the requests in their
    // order.
    pending.insert(pending.begin(), waiting.begin(), waiting.end());
}

bool Scenes::HasPendingLoads() {
    return !pending.empty();
}

void Scenes::Activate(const std::string& name, SceneMode mode) {
    if (mode == SceneMode::Single) UnloadScenes();
    Object& root = World().AddChild(name, false);
    if (mode == SceneMode::Single) {
        // What was made while no scene was active belongs to this one.
        if (activeRoot) {
            for (const auto& orphan : activeRoot->ChildRefs()) orphan->SetParent(root);
            activeRoot->DestroyNow();
        }
        // Set before the build, so that what a builder makes under `ActiveRoot()` lands in the new
        // scene.
        activeRoot = root;
    }
    Log::Guard([&] { FindScene(name)->build(root); });
    root.SetActive(true);
    if (mode == SceneMode::Single) Log::Guard([&] { OnActiveChanged.Raise(name); });
    Log::Guard([&] { OnLoaded.Raise(name); });
}

void Scenes::UnloadScenes() {
    for (const auto& root : World().ChildRefs()) {
        if (root == persistentRoot) continue;
        // Copied, because the signal is raised after the root is destroyed.
        const std::string name = root->Name;
        root->DestroyNow();
        if (!name.empty()) Log::Guard([&] { OnUnloaded.Raise(name); });
    }
}

void Scenes::DestroyAll() {
    // Requests dropped here never complete, and the roots below go without `OnUnloaded`.
    pending.clear();
    // Scenes go first: their components still count on the managers that outlive them.
    for (const auto& root : World().ChildRefs()) {
        if (root != persistentRoot) root->DestroyNow();
    }
    while (!World().Children().empty()) World().Children().front()->DestroyNow();
    Hooks::DestroyDoomed();
}

}  // namespace engine
