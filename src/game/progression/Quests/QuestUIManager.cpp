/*
 * Slates are pooled by their active flag: an inactive one is free, and handing it out activates
 * it. The pop-up takes close requests only after its enter animation, and its object goes inactive
 * when the exit animation ends, which in turn releases the slates through OnDisable.
 */
#include "game/progression/Quests/QuestUIManager.h"

#include "engine/scene/Templates.h"
#include "game/progression/Quests/Quest.h"

namespace game {

void QuestUIManager::InitializePopUp() {
    Clickable = false;
    AnimPanel->StartEnterAnimation([this] { Clickable = true; });
    if (QuestManager::i()) StartRoutine(WaitForGoTop());
}

Routine QuestUIManager::WaitForGoTop() {
    co_await EndOfFrame();
    // Only the vertical progress is reset; the horizontal one stays.
    ScrollView->SetProgress({ScrollView->Progress().x, 0});
}

void QuestUIManager::BackToMenuScene() {
    if (Clickable) AnimPanel->StartExitAnimation([this] { Owner().SetActive(false); });
}

QuestSlate* QuestUIManager::DameUnQuestSlateLibre() {
    for (QuestSlate* slate : Pool) {
        // Null entries are skipped, and an active slate is still in use.
        if (!slate || slate->Owner().ActiveSelf()) continue;
        slate->Owner().SetActive(true);
        return slate;
    }
    return CreaUnNuevoSlate();
}

QuestSlate* QuestUIManager::CreaUnNuevoSlate() {
    Object* made = Templates::Instantiate(OriginalSlate, *ContentToSpawnIn);
    if (!made) return nullptr;
    made->Scale = Vec2(1);
    // The new slate joins the pool, so it can be reused after its release.
    return Pool.emplace_back(made->Get<QuestSlate>()).Get();
}

void QuestUIManager::QuitarTodosLosQuestSlates() {
    for (QuestSlate* slate : Pool) {
        if (slate) QuitarQuestSlate(*slate);
    }
}

Color QuestUIManager::GetColorByState(QuestSlateState state) const {
    if (state == QuestSlateState::Completed) return QuestCompletedColor;
    return state == QuestSlateState::ReadyToCollect ? QuestToCollectColor : QuestActiveColor;
}

// Both parameters are taken by value because the coroutine outlives the call and needs its own
// copies after the wait.
Routine QuestUIManager::WaitFor(float time, Action act) {
    co_await Seconds(time);
    Call(act);
}

}  // namespace game
