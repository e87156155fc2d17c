/*
 * Shines the stock when a hint proposes a draw, and finds the index of a pile's spot. A hint
 * starts the shine, and moves, illegal moves, turns and draws abort it.
 */
#include "game/table/layout/PileControllers.h"

#include "game/Klondike/KlondikeEvents.h"
#include "game/table/CardTableEvents.h"
#include "game/table/GameControllerEvents.h"
#include "game/table/Listening.h"

namespace game {

void MainDeckController::Listen(bool on) {
    // One handler serves all these events because it takes no argument.
    const auto abort = &MainDeckController::AbortShine;
    SetListening<GEvent_Game_CardMoved>(on, this, abort);
    SetListening<GEvent_Game_IllegalMove>(on, this, abort);
    SetListening<GEvent_Game_IllegalMove_BlankSpace>(on, this, abort);
    SetListening<GEvent_Game_Turn>(on, this, abort);
    SetListening<GEvent_Game_DrawCycle>(on, this, abort);
    SetListening<GEvent_Game_DrawCycle_UnDo>(on, this, abort);
    SetListening<GEvent_Game_PlayHint>(on, this, &MainDeckController::OnHint);
}

void MainDeckController::OnHint(const GEvent_Game_PlayHint& event) {
    AbortShine();
    const Hint& hint = event.CurrentHint;
    if (hint.Type == HintType::Draw && hint.From.Card_Index == -1) PlayShine(1);
}

void MainDeckController::PlayShine(float time) {
    // A call during a shine neither restarts nor lengthens it.
    if (IsShining()) return;
    // Cleared before the routine starts, so that an earlier abort does not carry over.
    abortEmiting = false;
    StartRoutine(Shining(time));
}

int PileSpots::GetIndexOfThisTransform(const Object& spot) const {
    // Compares addresses, so only the very object in the list matches: the third entry answers 2.
    const auto found = std::ranges::find(DecksPosition, &spot, &Ref<Object>::Get);
    return found == DecksPosition.end() ? -1 : static_cast<int>(found - DecksPosition.begin());
}

}  // namespace game
