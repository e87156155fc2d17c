/*
 * Counts the session's playing time and announces it as an event. Begin takes the session and
 * joins the clock, and Tick then adds one second and fires the new total through FireUpdate.
 */
#include "game/table/hud/TimeController.h"

#include "game/foundation/TimeSystem/TimeSystem.h"
#include "game/foundation/core/Trace.h"
#include "game/progression/GameFlow/LevelSession.h"
#include "game/table/GameControllerEvents.h"

namespace game {

void TimeController::OnEnable() {
    GEvent_Game_Initialize1::RegisterListener(this, &TimeController::Begin);
}

void TimeController::OnDisable() {
    UnregisterFrom<GEvent_Game_Initialize1>(this);
    TimeSystem::OnTimerUpdate.RemoveAll(this);
}

void TimeController::Begin(const GEvent_Game_Initialize1& event) {
    currentSession = event.Session;
    // Announces the stored time before the first tick: a session resumed at 95 seconds shows 95 at
    // once, then 96.
    if (currentSession) FireUpdate(currentSession->TimeTaken);
    // AddUnique keeps a second Begin from counting two seconds a tick.
    TimeSystem::OnTimerUpdate.AddUnique(this, &TimeController::Tick);
}

void TimeController::Tick() {
    if (currentSession) return FireUpdate(++currentSession->TimeTaken);
    Trace::LogWarning("TimeController has no Reference to currentSession");
    TimeSystem::OnTimerUpdate.RemoveAll(this);
}

void TimeController::FireUpdate(int seconds) {
    GEvent_Game_OnTimerUpdate event;
    event.Description = "OnTimerUpdate";
    event.UserEvent = false;
    event.Span = std::chrono::seconds(seconds);
    event.FireEvent();
}

}  // namespace game
