/*
 * Answers the state questions of the two-step rate prompt from live objects: the level, the
 * new-session mark and the shown mark from the current session, and the lasting seen mark from the
 * profile. Nothing is copied here.
 */
#include "game/online/Rate/RateManager.h"

#include "game/progression/GameFlow/GameFlow.h"

namespace game {
namespace {

// Call this only while the flow has a current session; both pointers are followed unchecked.
LevelSession& Session() {
    return *GameFlow::i()->CurrentSession;
}

}  // namespace

bool RateManager::RatePopUpOnThisLevel() const {
    return Session().RatePopUpOnThisLevel;
}

void RateManager::SetRatePopUpOnThisLevel(bool shown) {
    Session().RatePopUpOnThisLevel = shown;
}

int RateManager::CurrentLevelID() const {
    return Session().LevelID();
}

bool RateManager::NewSession() const {
    return Session().NewSession;
}

bool RateManager::RatePopUpSeen() const {
    return Profile::instance()->RatePopUpSeen;
}

void RateManager::SetRatePopUpSeen(bool seen) {
    Profile::instance()->RatePopUpSeen = seen;
}

}  // namespace game
