/*
 * Listens for card moves, draws and turns, and appends those made by the user to the current
 * tableau's queue, which `UnDo` then consumes through the tableau. It holds no state of its own:
 * the tableau is looked up afresh each time, so a change of session needs no handling here.
 */
#include "game/table/QueueController.h"

#include "game/Klondike/KlondikeEvents.h"
#include "game/Klondike/Klondike_Tableau.h"
#include "game/presentation/SoundFrameWork/SoundSystem.h"
#include "game/progression/GameFlow/LevelSession.h"
#include "game/table/GameController.h"
#include "game/table/GameControllerEvents.h"

namespace game {
namespace {

Klondike_Tableau* CurrentTableau() {
    const auto session = GameController::currentSession();
    return session ? session->KlondikeTableau.get() : nullptr;
}

}  // namespace

void QueueController::OnEnable() {
    GEvent_Game_CardMoved::RegisterListener(this, &QueueController::Record<GEvent_Game_CardMoved>);
    GEvent_Game_DrawCycle::RegisterListener(this, &QueueController::Record<GEvent_Game_DrawCycle>);
    GEvent_Game_Turn::RegisterListener(this, &QueueController::Record<GEvent_Game_Turn>);
}

void QueueController::OnDisable() {
    UnregisterFrom<GEvent_Game_CardMoved, GEvent_Game_DrawCycle, GEvent_Game_Turn>(this);
}

template <class Event>
void QueueController::Record(const Event& event) {
    Klondike_Tableau* tableau = CurrentTableau();
    // Events not marked as the user's are left out, so they never become undo steps of their own.
    if (tableau && event.UserEvent) tableau->Queue.emplace_back(event);
}

bool QueueController::CheckQueue() const {
    const Klondike_Tableau* tableau = CurrentTableau();
    return tableau && tableau->CheckQueue();
}

void QueueController::UnDo() {
    Klondike_Tableau* tableau = CurrentTableau();
    if (!tableau || tableau->Queue.empty()) return SoundSystem::Play("noclick");
    tableau->UndoLastMove();
    SoundSystem::Play("undo");

    // The dereference relies on the check above: a tableau was found, so there is a session.
    LevelSession& session = *GameController::currentSession();
    GEvent_Game_UnDo event;
    event.LevelID = session.LevelID();
    // The count includes this undo: with two taken before, the event carries 3.
    event.AmountOfUndoThisLevel = ++session.UndoTaken;
    event.FireEvent();
}

}  // namespace game
