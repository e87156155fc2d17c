// How a card view answers the table's events.
#include "game/table/CardTableEvents.h"
#include "game/table/GameControllerEvents.h"
#include "game/table/Listening.h"
#include "game/table/cards/CardEntity.h"
#include "game/table/cards/CardEntityController.h"
#include "game/table/input/CardPlayerInterface.h"
#include "game/toolkit/ui/ResolutionEvents.h"

namespace game {
namespace {

constexpr float kHintShineSeconds = 1;
constexpr float kHintReturnSpeed = 2;
/// Takes a moved card over a waste that spreads again beneath it.
constexpr float kDrawThreeExtraLift = 10;

bool Holds(const CardList& cards, const CardPtr& card) {
    return std::ranges::find(cards, card) != cards.end();
}

bool TookPart(const DrawCycleDetails& draw, const CardPtr& card) {
    return Holds(draw.nextCards, card) || Holds(draw.returningCards, card);
}

CardMove MoveOf(const DrawCycleDetails& draw) {
    return {.zMode = draw.zMode, .amountOfCardInMainDeck = draw.amountOfCardsInMain};
}

}  // namespace

void CardEntity::Listen(bool on) {
    SetListening<GEvent_Game_CardEntities_UpdateShadows>(on, this, &CardEntity::OnUpdateShadows);
    SetListening<GEvent_Game_ChangedSprites>(on, this, &CardEntity::OnChangedSprites);
    SetListening<GEvent_Game_CardMoved>(on, this, &CardEntity::OnCardMoved);
    SetListening<GEvent_Game_IllegalMove>(on, this, &CardEntity::OnIllegalMove);
    SetListening<GEvent_Game_IllegalMove_BlankSpace>(on, this, &CardEntity::OnBlankSpace);
    SetListening<GEvent_Game_Turn>(on, this, &CardEntity::OnTurn);
    SetListening<GEvent_Game_DrawCycle>(on, this, &CardEntity::OnDraw);
    SetListening<GEvent_Game_DrawCycle_UnDo>(on, this, &CardEntity::OnDrawUndone);
    SetListening<GEvent_Game_PlayHint>(on, this, &CardEntity::OnHint);
    SetListening<GEvent_Resolution_OrientationChanged_After>(on, this, &CardEntity::JumpHome);
}

// Every view hears of every move. The moved card flies home with extra lift in draw-three mode;
// others go home only if their own resting place may have shifted.
void CardEntity::OnCardMoved(const GEvent_Game_CardMoved& event) {
    abortEmiting = true;
    UpdateShadowState(false);
    if (event.originalCardMoved == myCard)
        return ReturnHome({.extraZ = parameters.mode == DrawModeEnum::Three ? kDrawThreeExtraLift : 0});

    const PokerCardPosition place = myCard->Position;
    // Cards that stay in a column can still shift, since in landscape their gaps depend on how
    // many face-up cards it holds. A move from column 2 to column 5 therefore sends both columns
    // home.
    const bool columnChanged = place.InColumn() &&
                               (event.newPosition.InColumn() || event.oldPosition.InColumn()) &&
                               (place.Deck_Index == event.newPosition.Deck_Index ||
                                place.Deck_Index == event.oldPosition.Deck_Index);
    if (columnChanged || InDrawThreeWaste()) ReturnHome();
}

void CardEntity::OnIllegalMove(const GEvent_Game_IllegalMove& event) {
    abortEmiting = true;
    const PokerCardPosition place = myCard->Position, refused = event.originalCardMoved->Position;
    // The cards lying on the refused one in its column were dragged along. If index 4 is refused,
    // 4 and all above it go back.
    const bool carried =
        place.InColumn() && place.Deck_Index == refused.Deck_Index && place.Card_Index >= refused.Card_Index;
    if (event.originalCardMoved == myCard || carried) ReturnHome();
}

void CardEntity::OnBlankSpace(const GEvent_Game_IllegalMove_BlankSpace& event) {
    abortEmiting = true;
    const auto& carried = event.otherCardsBeingDragged;
    // Here the event names the dragged cards by their input components, so the view looks for its
    // own among them instead of comparing places.
    if (event.originalCardMoved == myCard ||
        std::ranges::count(carried, myCardPlayerInterface.Get(), &Ref<CardPlayerInterface>::Get) > 0)
        ReturnHome();
}

void CardEntity::OnTurn(const GEvent_Game_Turn& event) {
    abortEmiting = true;
    if (event.originalCardTurned == myCard) RevealOrTurn();
}

void CardEntity::OnDraw(const GEvent_Game_DrawCycle& event) {
    abortEmiting = true;
    UpdateShadowState(false);
    // In draw-three mode the older waste cards move too, because the fan always belongs to the
    // last three.
    if (!TookPart(event, myCard) && !InDrawThreeWaste()) return;

    CardMove move = MoveOf(event);
    const auto drawn = std::ranges::find(event.nextCards, myCard);
    // Chains the drawn cards so that they land in order: of A, B and C, B waits for A and C for B.
    // The first has no predecessor, so it must not reach `std::prev`.
    if (drawn != event.nextCards.end() && drawn != event.nextCards.begin())
        move.waitForOtherCardZ = getOtherCardEntity(*std::prev(drawn));
    ReturnHome(std::move(move));
}

void CardEntity::OnDrawUndone(const GEvent_Game_DrawCycle_UnDo& event) {
    abortEmiting = true;
    UpdateShadowState(false);
    if (parameters.mode == DrawModeEnum::One && !TookPart(event, myCard)) return;
    // With `amountOfCardsInMain` at 20, an index of 17 or more passes.
    if (InDrawThreeWaste() || myCard->Position.Card_Index >= event.amountOfCardsInMain - 3)
        ReturnHome(MoveOf(event));
}

void CardEntity::OnHint(const GEvent_Game_PlayHint& event) {
    abortEmiting = true;
    const Hint& hint = event.CurrentHint;
    const int above = myCard->Position.Card_Index - hint.From.Card_Index;
    const bool isRun = hint.Type == HintType::MidColumn || hint.Type == HintType::ColumnToColumn;
    // For a run, each card on top of the hinted one is meant as well: from index 4, the card at 6
    // is two above and matches. Cards below give a negative distance, which is clamped to 0 and
    // then fails the comparison.
    const bool meant = myCard->Position == hint.From.Above(isRun ? std::max(above, 0) : 0);
    if (hint.Type == HintType::NullType || !meant) return;

    // These two hints have no journey to show, so the card only shines where it lies.
    if (hint.Type != HintType::Draw && hint.Type != HintType::TurnOnColumn)
        GoToHintAndBack(hint.To.Above(above));
    PlayShine(kHintShineSeconds);
}

void CardEntity::GoToHintAndBack(PokerCardPosition target) {
    // The way back starts from the landing callback. A new move replaces the pending one together
    // with its callback, so a real move made during a hint is not followed by this return.
    if (const auto point = CardEntityController::i()->GetPosition_Card(target))
        MoveTo(*point, {.callback = [this] { ReturnHome({.speedMultiplier = kHintReturnSpeed}); }});
}

// Jumps without travelling, which also drops any move or hint still under way.
void CardEntity::JumpHome() {
    if (const auto home = CardEntityController::i()->GetPosition_Card(myCard->Position)) MoveToInstant(*home);
}

}  // namespace game
