/*
 * Puts the chosen picture, tint and borders on screen, by one of two paths. CheckBG waits for the
 * profile and then lets ChangeBG apply everything at once; it serves enabling, a changed choice
 * and the game scene. OnCatalogueArrived instead fades the new picture in over the old one.
 * ChangeBG stops a running fade, so the newer choice wins.
 */
#include "game/presentation/BackgroundCanvas/BackgroundCanvasBase.h"

#include "game/foundation/core/Profile.h"
#include "game/presentation/BackgroundCanvas/BackgroundCanvasManager.h"
#include "game/progression/GameFlow/GameFlowEvents.h"

namespace game {
namespace {

using Manager = BackgroundCanvasManager;

constexpr float kCrossFadeSeconds = 2;

}  // namespace

void BackgroundCanvasBase::OnCreate() {
    if (!listenSceneChange) return;
    GEvent_GF_SceneChange::RegisterListener(this, [this](const GEvent_GF_SceneChange& change) {
        if (change.sceneName == "Game") CheckBG();
    });
}

void BackgroundCanvasBase::OnEnable() {
    CheckBG();
    Manager::OnBackgroundInitialized.Add(this, &BackgroundCanvasBase::OnCatalogueArrived);
    Manager::OnBackgroundChanged.Add(this, &BackgroundCanvasBase::CheckBG);
}

void BackgroundCanvasBase::OnDisable() {
    Manager::OnBackgroundInitialized.RemoveAll(this);
    Manager::OnBackgroundChanged.RemoveAll(this);
}

void BackgroundCanvasBase::CheckBG() {
    // The scene listener outlives OnDisable, so a call can come while the object is inactive;
    // OnEnable checks again later.
    if (!background || !Manager::Ready() || !Owner().ActiveInHierarchy()) return;
    // Restarting leaves one wait, however many calls come before the profile is set up.
    RestartRoutine(profileWait_, ChangeOnceProfileIsSetUp());
}

Routine BackgroundCanvasBase::ChangeOnceProfileIsSetUp() {
    co_await Until([] { return Profile::instance() && !Profile::instance()->NewProfile; });
    ChangeBG();
}

void BackgroundCanvasBase::ChangeBG() {
    const Background_Item* item = Manager::GetCurrentBackgroundItem();
    if (!item || !background) return;
    // A cross-fade left running would end by putting its older picture back.
    transition_.Stop();
    // The stopped routine no longer reaches its own clean-up, and its half-faded image would stay
    // on top.
    HideTransition();
    background->Tint = item->TintColor;
    background->Picture = item->Background;
    ApplyBorders(*item);
}

void BackgroundCanvasBase::OnCatalogueArrived() {
    // Unsubscribing limits this to one fade for each time the canvas is enabled.
    Manager::OnBackgroundInitialized.RemoveAll(this);
    const Background_Item* item = Manager::GetCurrentBackgroundItem();
    if (item && background && backgroundTransition && canvasGroupTransition) {
        RestartRoutine(transition_, CrossFade(item->Background));
    }
}

Routine BackgroundCanvasBase::CrossFade(Sprite picture) {
    backgroundTransition->Picture = picture;
    backgroundTransition->Owner().SetActive(true);
    co_await Blend(kCrossFadeSeconds, [this](float share) { canvasGroupTransition->Alpha = share; });
    co_await NextFrame();
    // The overlay already shows this picture at full alpha, so the exchange beneath it goes
    // unnoticed.
    background->Picture = picture;
    HideTransition();
}

void BackgroundCanvasBase::HideTransition() {
    if (backgroundTransition) backgroundTransition->Owner().SetActive(false);
    if (canvasGroupTransition) canvasGroupTransition->Alpha = 0;
}

}  // namespace game
