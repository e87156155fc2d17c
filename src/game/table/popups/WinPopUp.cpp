/*
 * Keeps the figures of a level in static fields and turns them, with the profile's modes, into the
 * text of the summary. `TakeSummary` has to run before the showing, since `Opening` writes the
 * labels from those fields. Opening also starts the countdown, which sharing cancels.
 */
#include "game/table/popups/WinPopUp.h"

#include "game/Klondike/Klondike_Tableau.h"
#include "game/foundation/core/Extensions.h"
#include "game/foundation/core/Profile.h"
#include "game/online/RemoteConfig/RemoteConfigManager.h"
#include "game/online/services/Share.h"
#include "game/presentation/TavloLocalization/Localization.h"
#include "game/progression/GameFlow/LevelSession.h"
#include "game/table/GameController.h"
#include "game/table/popups/NewPopUpWin_AutoContinue.h"
#include "game/toolkit/ui/FadePopUp.h"

namespace game {

void WinPopUp::TakeSummary(const LevelSession* session) {
    Time = session ? session->TimeTaken : 0;
    Moves = session && session->KlondikeTableau ? session->KlondikeTableau->TotalMoves() : 0;
}

std::string WinPopUp::DrawMode_String() {
    const bool three = Profile::instance()->DrawMode == DrawModeEnum::Three;
    return Localization::TranslateNoError(three ? "<GAME_MODE3>" : "<GAME_MODE1>");
}

std::string WinPopUp::DiffMode_String() {
    switch (Profile::instance()->DiffMode) {
        case DifficultyEnum::Hard: return Localization::TranslateNoError("<HARD>");
        case DifficultyEnum::Medium: return Localization::TranslateNoError("<MEDIUM>");
        // Covers easy and any value that is not listed.
        default: return Localization::TranslateNoError("<EASY>");
    }
}

std::string WinPopUp::Time_String() {
    return Extensions::ToString_DaysToSeconds_digitalFormat(std::chrono::seconds(Time));
}

int WinPopUp::autoContinueTime() {
    return RemoteConfigManager::GamePlaySettings()->Win_Auto_Continue();
}

void WinPopUp::Opening() {
    // The countdown switches its own object off when it gives way, so each showing has to switch
    // it on again.
    AutoContinue->Owner().SetActive(true);
    // Stands as the answer when the pop-up closes without one of its two buttons, as through
    // `ClosePopUp`.
    Selected = true;
    ShowSummary();
}

void WinPopUp::ShareButton() {
    if (!Active) return;
    // Soon after the win the table fades away behind the panel; the picture shows the table all the same. A
    // fade that is still under way is left alone, since a deactivated fade would stop half way.
    Share::Objects hidden;
    if (const GameController* game = GameController::i(); game && game->EnterAnimFade) {
        const FadePopUp& cover = *game->EnterAnimFade;
        // Only a full cover is hidden: at an alpha of 0.6 the fade is still running and stays in
        // the picture.
        if (cover.Owner().ActiveInHierarchy() && cover.myCG && cover.myCG->Alpha >= 1)
            hidden.emplace_back(cover.Owner());
    }
    Share::DoShareWithSCREENSHOT("Win", hidden);
    // Otherwise the count could run out while the player is busy sharing.
    AutoContinue->Cancel();
}

}  // namespace game
