/*
 * Signs a part of the table up for its initialisation and gives it the controller and a session
 * that it remembers.
 */
#include "game/table/GC_Satellite.h"

#include "game/table/GameController.h"
#include "game/table/GameControllerEvents.h"

namespace game {

GameController* GC_Satellite::GC() {
    return GameController::i();
}

const std::shared_ptr<LevelSession>& GC_Satellite::currentSession() {
    // While there is no session, the next call asks again; the first one found is kept.
    if (!ls) ls = GameController::currentSession();
    return ls;
}

void GC_Satellite::Register() {
    // Creation and enabling both lead here; the flag lets only the first register until
    // `OnDisable` clears it.
    if (std::exchange(isRegisteredForInit, true)) return;
    RegisterListeners();
    GEvent_GC_InitializeSatellites::RegisterListener(this, &GC_Satellite::Initialize);
}

void GC_Satellite::OnDisable() {
    UnRegisterListeners();
    GEvent_GC_InitializeSatellites::UnregisterListener(this, &GC_Satellite::Initialize);
    isRegisteredForInit = false;
}

}  // namespace game
