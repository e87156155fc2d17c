#pragma once

#include "engine/ui/ScrollView.h"
#include "game/foundation/core/Singleton.h"
#include "game/toolkit/PopUps/AdvancedPopUp.h"
#include "game/toolkit/ui/Template_Animation_UIPanel.h"

namespace game {

enum class QuestSlateState { Completed, Active, ReadyToCollect };

/// One row of the quest list. What it shows is up to whoever fills the list.
class QuestSlate : public Component {};

/// The quest pop-up: a scrolling list of pooled slates, all of which are released when it closes.
class QuestUIManager : public AdvancedPopUp, public Instance<QuestUIManager> {
public:
    Ref<Template_Animation_UIPanel> AnimPanel;
    std::vector<Ref<QuestSlate>> Pool;
    /// The name of the template for new slates, which has a `QuestSlate` on its root.
    std::string OriginalSlate;
    Ref<Object> ContentToSpawnIn;
    Color QuestCompletedColor, QuestActiveColor, QuestToCollectColor;
    Ref<engine::ScrollView> ScrollView;
    /// Kept for whoever fills the list; the pop-up itself touches neither these nor the separators.
    bool UseSeparators = true;
    Ref<Object> Separador1, Separador2;
    /// Close requests are ignored until the pop-up has come in.
    bool Clickable = false;

    void InitializePopUp() override;
    void ClosePopUp() override { BackToMenuScene(); }
    void BackToMenuScene();

    /// The first released slate, or else a new one; active. Null when the template is missing.
    QuestSlate* DameUnQuestSlateLibre();
    QuestSlate* CreaUnNuevoSlate();
    void QuitarQuestSlate(QuestSlate& slate) { slate.Owner().SetActive(false); }
    void QuitarTodosLosQuestSlates();
    Color GetColorByState(QuestSlateState state) const;
    /// Runs `act`, which may be empty, after `time` seconds of game time. Start it with `StartRoutine`.
    Routine WaitFor(float time, Action act);

protected:
    void OnCreate() override { ClaimInstance(this); }
    void OnEnable() override { Clickable = false; }
    void OnDisable() override { QuitarTodosLosQuestSlates(); }

private:
    Routine WaitForGoTop();
};

}  // namespace game
