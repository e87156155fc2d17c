/*
 * Carries one scene change from request to uncovered scene. LoadScene passes an acceptable request
 * to Init, whose routine shows the overlay and loads the scene with activation held back. From
 * there each step of the subclass starts the next through its continuation, up to Uncover, which
 * frees the screen for another load. The caller's callback runs apart from this chain, when the
 * old scene is unloaded.
 */
#include "game/progression/GameFlow/LoadingScreenManager_Template.h"

#include "game/foundation/core/Trace.h"

namespace game {
namespace {

constexpr int kFramesBeforeLoad = 3;
constexpr int kFramesToStart = 2;

Routine Frames(int count) {
    for (int frame = 0; frame < count; ++frame) co_await NextFrame();
}

std::string NameOf(const LoadingScreenManager_Template::SceneId& scene) {
    // An index without a scene becomes an empty name, which LoadScene refuses.
    if (const int* index = std::get_if<int>(&scene)) return Scenes::NameAt(*index).value_or("");
    return std::get<std::string>(scene);
}

}  // namespace

void LoadingScreenManager_Template::OnCreate() {
    SingletonNonPersistant::OnCreate();
    Scenes::Keep(Owner());
    SceneThings->SetActive(true);
}

void LoadingScreenManager_Template::LoadScene(const SceneId& /*loadingScene*/, const SceneId& sceneToLoad,
                                              Action callback) {
    auto* screen = Stored();
    const std::string sceneName = NameOf(sceneToLoad);
    if (screen && !screen->isLoading() && !sceneName.empty()) screen->Init(sceneName, std::move(callback));
}

float LoadingScreenManager_Template::operationProgress() const {
    return operation ? Clamp01(operation->Progress / SceneLoad::kReady) : 0;
}

void LoadingScreenManager_Template::Init(std::string sceneName, Action callback) {
    // Set before the routine starts, so a second request is refused at once.
    loading_ = InLoadingScreen = true;
    localCallback = std::move(callback);
    // A load that fails unloads nothing and leaves this listener in place; AddUnique keeps the
    // next load from adding it twice.
    Scenes::OnUnloaded.AddUnique(this, &LoadingScreenManager_Template::Firecallback);
    SceneThings->SetActive(true);
    StartRoutine(LoadAsync(std::move(sceneName)));
}

Routine LoadingScreenManager_Template::LoadAsync(std::string sceneName) {
    Trace::Log("LoadingScreen: InitiateLoading");
    ShowLoadingVisuals();
    co_await Frames(kFramesBeforeLoad);

    operation = Scenes::LoadAsync(sceneName);
    if (!operation) {
        // There is no such scene: give the player the old one back.
        localCallback = nullptr;
        ShowCompletionVisuals([this] { Uncover(); });
        co_return;
    }
    operation->AllowActivation = false;
    // Each pass waits for the progress to change, so the visuals are updated once per change. The
    // loop ends when the load reaches kReady, which operationProgress() scales to 1.
    for (float shown = 0; shown < SceneLoad::kReady;) {
        co_await Until([&] { return operation->Progress != shown; });
        shown = operation->Progress;
        LoadingVisualsUpdate(operationProgress());
    }
    ShowCompletionVisuals([this] { FinishOperation(); });
}

void LoadingScreenManager_Template::FinishOperation() {
    // The continuation may come much later, after starters or an ad, so it is tied to this
    // object's lifetime.
    BeforeStart(WhileAlive(this, [this] { StartRoutine(ActivateScene()); }));
}

Routine LoadingScreenManager_Template::ActivateScene() {
    operation->AllowActivation = true;
    co_await Frames(kFramesToStart);
    AfterStart([this] { Uncover(); });
}

void LoadingScreenManager_Template::Uncover() {
    // The screen counts as busy until the subclass has finished hiding the overlay, so no new load
    // can start during a fade-out.
    DisableUI([this] {
        SceneThings->SetActive(false);
        loading_ = InLoadingScreen = false;
        operation = nullptr;
    });
}

void LoadingScreenManager_Template::Firecallback() {
    // Unsubscribes first, so that one unloading answers one request.
    Scenes::OnUnloaded.Remove(this, &LoadingScreenManager_Template::Firecallback);
    CallOnce(localCallback);
}

}  // namespace game
