#include "game/table/hud/LevelStatus.h"

#include "game/Klondike/Klondike_Tableau.h"
#include "game/presentation/TavloLocalization/LocalizationText.h"
#include "game/progression/GameFlow/GameFlow.h"
#include "game/progression/GameFlow/GoToGameParameters.h"
#include "game/progression/GameFlow/LevelSession.h"
#include "game/table/GameController.h"

namespace game {

void LevelStatus::OnUpdate() {
    const GameController* game = GameController::i();
    if (!game || game->isLevelFinished) return;
    const auto session = GameController::currentSession();
    if (!session) return;
    if (session->KlondikeTableau) {
        ShowLevel(session->LevelID());
        ShowMoves(session->KlondikeTableau->TotalMoves());
    } else if (session->NewSession && !shownLevel_ && GameFlow::i()) {
        // The start pop-ups come before the deal: the session takes the level then, as this one does.
        ShowLevel(GameFlow::i()->CalculateGoToParameters({}).LevelToGoTo);
        ShowMoves(0);
    }
}

void LevelStatus::ShowLevel(int levelID) {
    if (std::exchange(shownLevel_, levelID) == levelID) return;
    // The random levels that follow the last one have no number.
    for (const Ref<LocalizationText>& label : LevelTexts) {
        label->Key = levelID == GoToGameParameters::kRandomLevel ? "<GAME_NAME>" : "<LEVEL_N>";
        label->Translate(DeviceLanguage::Unknown, {std::to_string(levelID)});
    }
}

void LevelStatus::ShowMoves(int moves) {
    if (std::exchange(shownMoves_, moves) == moves) return;
    for (const Ref<LocalizationText>& label : MovesTexts) label->Content = std::to_string(moves);
}

}  // namespace game
