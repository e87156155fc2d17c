#include "game/table/hud/LevelStatus.h"

#include "game/Klondike/Klondike_Tableau.h"
#include "game/presentation/TavloLocalization/LocalizationText.h"
#include "game/progression/GameFlow/GoToGameParameters.h"
#include "game/progression/GameFlow/LevelSession.h"
#include "game/table/GameController.h"

namespace game {

void LevelStatus::OnUpdate() {
    const auto session = GameController::currentSession();
    if (!session || !session->KlondikeTableau) return;
    if (std::exchange(shownLevel_, session->LevelID()) != session->LevelID()) ShowLevel(session->LevelID());
    MovesText->Content = std::to_string(session->KlondikeTableau->TotalMoves());
}

void LevelStatus::ShowLevel(int levelID) {
    // The random levels that follow the last one have no number.
    LevelText->Key = levelID == GoToGameParameters::kRandomLevel ? "<GAME_NAME>" : "<LEVEL_N>";
    LevelText->Translate(DeviceLanguage::Unknown, {std::to_string(levelID)});
}

}  // namespace game
