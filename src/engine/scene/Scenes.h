#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/scene/Object.h"

namespace engine {

/// Fills an inactive object with components and children.
using Builder = std::function<void(Object& root)>;

enum class SceneMode { Single, Additive };

/// A scene on its way in.
struct SceneLoad {
    /// 0, then `kReady` while the scene only waits for `AllowActivation`, and 1 once it is in.
    float Progress = 0;
    bool AllowActivation = true;
    bool Done = false;
    Signal<> OnCompleted;

    static constexpr float kReady = 0.9f;
};

/// The loaded scenes. A change happens between two frames: the old scenes are disabled and destroyed,
/// then all of the new one wakes, and it starts with the frame.
class Scenes {
public:
    /// A scene's index is its place in the order of registration. A name registered again is replaced.
    static void Register(std::string name, Builder build);
    static std::optional<std::string> NameAt(int index);

    /// Changes scene before the next frame. Null, and an error in the log, for an unknown name.
    static std::shared_ptr<SceneLoad> Load(const std::string& name, SceneMode mode = SceneMode::Single);
    /// The same, but takes a frame to get ready and then waits for `AllowActivation`.
    static std::shared_ptr<SceneLoad> LoadAsync(const std::string& name, SceneMode mode = SceneMode::Single);

    /// The scene last loaded in single mode; empty before the first.
    static const std::string& ActiveName();
    static bool IsLoaded(const std::string& name);
    /// The parent for new objects that end with the active scene.
    static Object& ActiveRoot();
    /// The parent for objects that survive every change of scene.
    static Object& PersistentRoot();
    /// Moves `object` under `PersistentRoot()` unless it is somewhere below it already.
    static void Keep(Object& object);
    /// The top of the tree: its children are the roots of the scenes.
    static Object& World();

    /// The first component of the class on an active object, or null. Walks the tree: keep the answer.
    template <class T>
    static T* Find() {
        return World().GetInChildren<T>();
    }
    template <class T>
    static std::vector<T*> FindAll() {
        return World().GetAllInChildren<T>();
    }

    /// Each with the scene's name. A change raises them in this order.
    static inline Signal<const std::string&> OnUnloaded, OnActiveChanged, OnLoaded;

    /// Carries out the loads that are due. For the frame's own use.
    static void ApplyLoads();
    /// A load has been asked for and is not yet done.
    static bool HasPendingLoads();
    /// Destroys every object, at the end of the run.
    static void DestroyAll();

private:
    static void Activate(const std::string& name, SceneMode mode);
    static void UnloadScenes();
};

}  // namespace engine
