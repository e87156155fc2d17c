/*
 * Maps a swipe's direction to the action set in the config and carries it out. Draws, hints and
 * undo are handed to the controllers that own them. The two actions that send a card go through
 * SendTopCard, which asks the tableau for the legal targets and then for the move itself, so no
 * rule of the game is decided here.
 */
#include "game/table/input/GestureListenerController.h"

#include "game/Klondike/Klondike_Tableau.h"
#include "game/table/CardTableEvents.h"
#include "game/table/GameController.h"
#include "game/table/QueueController.h"
#include "game/table/cards/CardEntityController.h"
#include "game/table/input/CardPlayInterfaceController.h"
#include "game/table/layout/OrientationCameraBoundariesChanger.h"

namespace game {

void GestureListenerController::OnEnable() {
    input_ = Owner().Get<CardPlayInterfaceController>();
    views_ = Owner().Get<CardEntityController>();
    GEvent_Gesture::RegisterListener(this, &GestureListenerController::GestureListener);
}

void GestureListenerController::OnDisable() {
    GEvent_Gesture::UnregisterListener(this, &GestureListenerController::GestureListener);
}

void GestureListenerController::GestureListener(const GEvent_Gesture& event) {
    const PokerConfig& config = views_->Config();
    switch (event.direction) {
        case GestureDirection::Up: return TakeAction(config.UpGestureAction);
        case GestureDirection::Down: return TakeAction(config.DownGestureAction);
        case GestureDirection::Left: return TakeAction(config.LeftGestureAction);
        case GestureDirection::Right: return TakeAction(config.RightGestureAction);
    }
}

void GestureListenerController::TakeAction(GestureAction action) {
    // Tested here and not in the listener, so that a direct call is ignored in landscape as well.
    if (OrientationCameraBoundariesChanger::ChosenOrientation == Orientation::Landscape) return;
    switch (action) {
        case GestureAction::Draw: input_->CicleCards(0); break;
        case GestureAction::SendToFinal: ActionSendToFinal(); break;
        case GestureAction::Hint: myGameController->Hint(); break;
        case GestureAction::OutToColumns:
            SendTopCard(views_->Tableau().OutDeck, PokerPosition_Deck_Enum::Columns);
            break;
        case GestureAction::UnDo: myQueueController->UnDo(); break;
    }
}

void GestureListenerController::ActionSendToFinal() {
    const Klondike_Tableau& tableau = views_->Tableau();
    // The out deck goes first, then the columns in their order. The first success ends the search,
    // so one swipe sends at most one card.
    if (SendTopCard(tableau.OutDeck, PokerPosition_Deck_Enum::FinalDecks)) return;
    for (const PokerDeck& column : tableau.ColumnsDeck) {
        if (SendTopCard(column, PokerPosition_Deck_Enum::FinalDecks)) return;
    }
}

bool GestureListenerController::SendTopCard(const PokerDeck& pile, PokerPosition_Deck_Enum kind) {
    // Emptiness has to be tested first, because an empty pile has no top card to look at.
    if (pile.Empty() || !pile.Top()->Shown) return false;
    Klondike_Tableau& tableau = views_->Tableau();
    // A copy of the pointer, not a reference into the pile: the move may change `pile.Cards`, and
    // a reference could then dangle.
    const CardPtr card = pile.Cards.back();
    const auto targets = tableau.GiveMeValidPositions(card, /*AddItself=*/false, /*onlyFinalDeck=*/false);
    // Takes the first target of the wanted kind, in the tableau's order. If the targets are a
    // foundation, column 2 and column 5, a search for columns picks column 2. Without such a
    // target nothing moves, and a refused move also answers false.
    const auto target = std::ranges::find(targets, kind, &PokerCardPosition::PokerPosition_Deck);
    return target != targets.end() && tableau.MoveCardTo(card, *target, /*Force=*/false, /*DoChecks=*/true);
}

}  // namespace game
