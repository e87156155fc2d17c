/*
 * Turns table events into sounds. `Listen` holds the one list of subscriptions, used both to add
 * and to remove them, and the handlers pick a sound from the event's data. Moves are limited by
 * `soundMove_`, which the first one in a frame clears and the update sets again.
 */
#include "game/table/SoundEffectorController.h"

#include "game/Klondike/KlondikeEvents.h"
#include "game/presentation/SoundFrameWork/SoundSystem.h"
#include "game/table/CardTableEvents.h"
#include "game/table/Listening.h"

namespace game {

void SoundEffectorController::RegisterListeners() {
    GC_Satellite::RegisterListeners();
    Listen(true);
}

void SoundEffectorController::UnRegisterListeners() {
    GC_Satellite::UnRegisterListeners();
    Listen(false);
}

void SoundEffectorController::Listen(bool on) {
    const auto refusal = &SoundEffectorController::OnRefusal;
    SetListening<GEvent_Game_CardMoved>(on, this, &SoundEffectorController::OnCardMoved);
    SetListening<GEvent_Game_DrawCycle>(on, this, &SoundEffectorController::OnDraw);
    SetListening<GEvent_Game_IllegalDrawCycle>(on, this, refusal);
    SetListening<GEvent_Game_IllegalMove>(on, this, refusal);
    SetListening<GEvent_Game_IllegalMove_BlankSpace>(on, this, refusal);
    SetListening<GEvent_Game_ClickError>(on, this, refusal);
    SetListening<GEVent_Game_Win>(on, this, &SoundEffectorController::OnWin);
}

void SoundEffectorController::OnCardMoved(const GEvent_Game_CardMoved& event) {
    // The undo test comes first so that an undone move does not use up the frame's sound. When
    // four cards move together, the first clears the flag and the other three stay silent.
    if (event.wasUndo || !std::exchange(soundMove_, false)) return;
    // A card from the stock plays this sound in addition to the one for its destination.
    if (event.oldPosition.InStock()) SoundSystem::Play("cardmove_frommainDeck");
    SoundSystem::Play(event.newPosition.InFoundation() ? "cardmove_base" : "cardmove");
}

void SoundEffectorController::OnDraw(const GEvent_Game_DrawCycle& event) {
    SoundSystem::Play(event.returningCards.empty() ? "mainDeck_flip" : "mainDeck");
}

void SoundEffectorController::OnRefusal() {
    SoundSystem::Play("cardnomove");
}

void SoundEffectorController::OnWin() {
    SoundSystem::Play("win");
}

}  // namespace game
