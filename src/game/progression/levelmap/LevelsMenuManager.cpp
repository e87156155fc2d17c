/*
 * Leaves the map through the flow's scene change, or does nothing without a flow, and opens the
 * quest pop-up over it.
 */
#include "game/progression/levelmap/LevelsMenuManager.h"

#include "game/progression/GameFlow/GameFlow.h"
#include "game/toolkit/PopUps/PopUp.h"

namespace game {

void LevelsMenuManager::BackToMenu() {
    if (auto* flow = GameFlow::i())
        flow->ChangeScene(flow->menuSceneName(), flow->MenuLevelsToMenu_LoadingScreen());
}

void LevelsMenuManager::LoadQuestUIScene() {
    PopUp_Template::ShowAdvancedPopUp(PopUp::QUEST_ADV_POPUP);
}

}  // namespace game
