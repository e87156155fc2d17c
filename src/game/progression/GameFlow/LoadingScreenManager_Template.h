#pragma once

#include <variant>

#include "game/foundation/core/Singleton.h"

namespace game {

/// The overlay of the scene "LoadingScene", behind which the flow changes scenes. It survives them all, and
/// runs one load at a time. Each step of a subclass calls its continuation when it is done.
class LoadingScreenManager_Template : public SingletonNonPersistant<LoadingScreenManager_Template> {
public:
    /// A scene by name or by index.
    using SceneId = std::variant<std::string, int>;

    /// From the request until the overlay is hidden again.
    static inline bool InLoadingScreen = false;

    /// The overlay's objects, shown from the start and during every load; not this component's own object.
    Ref<Object> SceneThings;

    /// `callback` runs when the old scene has been unloaded. The request is ignored when there is no loading
    /// screen, it is busy, or the target is missing.
    static void LoadScene(const SceneId& loadingScene, const SceneId& sceneToLoad, Action callback = {});

    bool isLoading() const { return loading_; }
    /// From 0 to 1.
    float operationProgress() const;

protected:
    void OnCreate() override;

    // In the order of a load. The new scene wakes and starts between `BeforeStart` and `AfterStart`.
    virtual void ShowLoadingVisuals() = 0;
    virtual void LoadingVisualsUpdate(float progress) = 0;
    virtual void ShowCompletionVisuals(Action callback) = 0;
    virtual void BeforeStart(Action Continua) = 0;
    virtual void AfterStart(Action Continua) = 0;
    virtual void DisableUI(Action Continua) = 0;

private:
    void Init(std::string sceneName, Action callback);
    Routine LoadAsync(std::string sceneName);
    void FinishOperation();
    Routine ActivateScene();
    void Uncover();
    void Firecallback();

    std::shared_ptr<SceneLoad> operation;
    Action localCallback;
    bool loading_ = false;
};

}  // namespace game
