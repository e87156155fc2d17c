#pragma once

#include "game/foundation/core/Singleton.h"

namespace game {

/// The overlay of the scene "LoadingScene", behind which the flow changes scenes. It survives them all.
class LoadingScreenManager_Template : public SingletonPersistant<LoadingScreenManager_Template> {
public:
    /// `callback` runs when the old scene has been unloaded. The request is ignored when there is no loading
    /// screen, or it is busy.
    static void LoadScene(const std::string& loadingSceneName, const std::string& sceneToLoadName,
                          Action callback = {});

    bool isLoading() const { return operation && !operation->Done; }

private:
    void Firecallback();

    std::shared_ptr<SceneLoad> operation;
    Action localCallback;
};

}  // namespace game
