#include "game/progression/GameFlow/LoadingScreenManager_Template.h"

namespace game {

void LoadingScreenManager_Template::LoadScene(const std::string& /*loadingSceneName*/,
                                              const std::string& sceneToLoadName, Action callback) {
    auto* screen = Stored();
    if (!screen || screen->isLoading()) return;
    screen->localCallback = std::move(callback);
    Scenes::OnUnloaded.AddUnique(screen, &LoadingScreenManager_Template::Firecallback);
    screen->operation = Scenes::LoadAsync(sceneToLoadName);
}

void LoadingScreenManager_Template::Firecallback() {
    Scenes::OnUnloaded.Remove(this, &LoadingScreenManager_Template::Firecallback);
    CallOnce(localCallback);
}

}  // namespace game
