/*
 * Reacts to what the tableau reports about the end of a game. A lack of moves goes straight to the
 * game controller's restart question, while a finishable position opens the autocomplete pop-up.
 * If the player accepts, card input is switched off and a routine moves the remaining cards to the
 * foundations one at a time, then has the tableau check itself again. The tableau arrives with
 * `GEvent_Game_Initialize1`, which must come before a run is started.
 */
#include "game/table/GameChecksController.h"

#include "game/Ads/Core/AdManager.h"
#include "game/Klondike/KlondikeEvents.h"
#include "game/Klondike/Klondike_Tableau.h"
#include "game/foundation/core/Extensions.h"
#include "game/progression/GameFlow/LevelSession.h"
#include "game/table/CardTableEvents.h"
#include "game/table/GameController.h"
#include "game/table/GameControllerEvents.h"
#include "game/table/popups/AutoCompletePopUp.h"
#include "game/toolkit/PopUps/PopUp.h"

namespace game {
namespace {

constexpr int kRankCount = kCardsInDeck / kFoundationCount;
constexpr float kSecondsPerCard = 0.1f;
constexpr float kSecondsBeforeWin = 0.8f;

}  // namespace

void GameChecksController::OnEnable() {
    GEVent_Game_NoMoves::RegisterListener(this, &GameChecksController::noMoreMoves_Listener);
    GEVent_Game_GameIsFinishable::RegisterListener(this, &GameChecksController::FinishableGame_Listener);
    GEvent_Game_Initialize1::RegisterListener(this, &GameChecksController::TakeTableau);
    GEvent_Game_Initialize_PlayerInterface::RegisterListener(this, &GameChecksController::FinishIfWon);
}

void GameChecksController::OnDisable() {
    UnregisterFrom<GEVent_Game_NoMoves, GEVent_Game_GameIsFinishable, GEvent_Game_Initialize1,
                   GEvent_Game_Initialize_PlayerInterface>(this);
    // A pop-up that is still open must not answer to a disabled controller.
    AutoCompletePopUp::OnClose.RemoveAll(this);
}

void GameChecksController::TakeTableau(const GEvent_Game_Initialize1& event) {
    tableau = event.tableau;
}

// A level that was closed at the end of its run comes back with no move left that could win it.
void GameChecksController::FinishIfWon() {
    if (tableau && tableau->WinCheck()) tableau->RunGameChecks();
}

void GameChecksController::noMoreMoves_Listener() {
    GameController::i()->RestartLevel(true);
}

void GameChecksController::FinishableGame_Listener() {
    if (!Profile::instance()->autoCompleteActive()) return;
    // Set by a refusal below, so the offer is not repeated in the same session.
    if (GameController::currentSession()->DontShowAutoCompleteAgain) return;
    // The tableau may report again before the answer comes; the handler must still run only once.
    AutoCompletePopUp::OnClose.AddUnique(this, &GameChecksController::AutoCompleteAnswered);
    AdManager::Banner_Hide();
    PopUp::ShowAdvancedPopUp(AutoCompletePopUp::kAlias);
}

void GameChecksController::AutoCompleteAnswered(bool accepted) {
    AutoCompletePopUp::OnClose.RemoveAll(this);
    // The banner stays hidden during the run and returns only on a refusal.
    if (accepted) return StartFinishAnimation();
    AdManager::Banner_Show(false);
    GameController::currentSession()->DontShowAutoCompleteAgain = true;
}

void GameChecksController::StartFinishAnimation() {
    Fire<GEvent_Game_Finalize_PlayerInterface>("PayerInterface finished", false);
    StartRoutine(PlayCardsHome());
}

Routine GameChecksController::PlayCardsHome() {
    // Until this is cleared the screen does not turn, and `RestartLevel` ignores requests.
    GameController::SetRunningAnimation(true);
    std::vector suits(std::begin(kSuits), std::end(kSuits));
    // Shuffled once per run: the order of the suits varies between runs but is the same for each
    // rank.
    Extensions::Shuffle(suits);
    // Going rank by rank ensures that the lower cards of a suit are home before the next one needs
    // them.
    for (int rankIndex = 0; rankIndex < kRankCount; ++rankIndex) {
        for (const PokerCard_Suit_Enum suit : suits) {
            // Only a card that moved costs time; those already home are passed over without a
            // pause.
            if (tryMoveCard(rankIndex, suit)) co_await Seconds(kSecondsPerCard);
        }
    }
    co_await Seconds(kSecondsBeforeWin);
    GameController::SetRunningAnimation(false);
    tableau->RunGameChecks();
}

bool GameChecksController::tryMoveCard(int rankIndex, PokerCard_Suit_Enum suit) {
    // The index counts from 0 and the enum from the ace at 1, so index 6 looks for a seven.
    const CardPtr card =
        tableau->LookForNotInFinalCard(static_cast<PokerCard_Number_Enum>(rankIndex + 1), suit);
    if (!card) return false;
    // An ace opens an unused foundation, and later cards follow their suit's ace. With that ace on
    // pile 2, the seven goes to `Foundation(2, 6)`.
    const int pile = rankIndex == 0
                         ? tableau->GiveUnusedFinalSpot()
                         : tableau->LookForCard(PokerCard_Number_Enum::Ace, suit)->Position.Deck_Index;
    if (pile < 0) return false;
    const auto home = PokerCardPosition::Foundation(pile, rankIndex);
    tableau->MoveCardTo(card, home, true, false);
    // The card has already moved, so it is turned at its new position.
    if (!card->Shown) tableau->TurnACard(home, false, true);
    return true;
}

}  // namespace game
