// The start-up check that the saved level and the profile's progress agree.

#include <algorithm>

#include "game/foundation/ScriptableBBDD/DBReader.h"
#include "game/foundation/core/Profile.h"
#include "game/foundation/core/Trace.h"
#include "game/progression/GameFlow/GameFlow_Template.h"
#include "game/progression/GameFlow/LevelSession.h"

namespace game {

// The session has to exist, because it is dereferenced at once. When level and progress disagree
// and the setting names neither remedy, the mismatch is only logged and both sides stay as they
// are.
void GameFlow_Template::CheckDiscrepancy() {
    // Neither a broken session nor a random level says how far the player has come. Matching the profile to
    // their level 0 would wipe the history.
    if (!CurrentSession->IsRunning() || SessionIsBroken()) return;
    if (CurrentSession->LevelID() == GoToGameParameters::kRandomLevel) return;

    const int nextLevel = Profile->GetNextLevel_ID(false);
    if (SessionFitsProfile(nextLevel)) return;
    Trace::Log("GF: Se encontró discrepancia de Niveles entre Perfil y Session");
    if (GB_FixProfileSessionDiscrepancy() == FixProfileSessionDiscrepancy::KillSession) {
        Trace::Log("GF: Matando Sessión (FixDiscrepancy)");
        // With true, the dropped session still goes through StoreSession, which takes an
        // unfinished one into the history only when aborted levels are kept.
        SessionDiscard(true);
    } else if (GB_FixProfileSessionDiscrepancy() == FixProfileSessionDiscrepancy::MatchProfileToSession) {
        // Changes the history in memory only; neither this call nor its two helpers save the
        // profile.
        FixDiscrepancy_MatchProfile(CurrentSession->LevelID(), nextLevel);
    }
}

// Without the level map, a level selector allows replays and so accepts any level up to the next
// one. With next level 7, a session of level 5 fits there, but fails where the two must be equal.
bool GameFlow_Template::SessionFitsProfile(int nextLevel) const {
    const int level = CurrentSession->LevelID();
    if (!GB_UseLevelsMenu()) return GB_UseLevelSelector() ? level <= nextLevel : level == nextLevel;

    const int tile = CurrentSession->Tile();
    switch (GB_UnlockLevelMode()) {
        case UnlockLevelModeEnum::NextLevelForced: return level == nextLevel;
        case UnlockLevelModeEnum::NextLevel: return level <= nextLevel;
        case UnlockLevelModeEnum::AllLevels: return Profile->GetHistory_IsTileUnlocked(tile, Behaviour());
        case UnlockLevelModeEnum::AfterFirst: {
            const std::vector<int> levels = DBReader::GetLevelsAtTile(tile);
            // The emptiness test has to come first, since taking the minimum of an empty list is
            // undefined.
            return !levels.empty() && Profile->GetHistory_IsTileUnlocked(tile, Behaviour()) &&
                   Profile->GetHistory_IsLevelBeated(std::ranges::min(levels), Behaviour());
        }
    }
    return true;
}

// The ranges include both ends: session 5 against profile 8 forgets 6 to 8, and session 8 against
// profile 5 records 5 to 7. Equal numbers change nothing.
void GameFlow_Template::FixDiscrepancy_MatchProfile(int session_ID, int profile_ID) {
    if (session_ID < profile_ID) ForgetLevels(session_ID + 1, profile_ID);
    if (session_ID > profile_ID) RecordLevelsAsWon(profile_ID, session_ID - 1);
}

void GameFlow_Template::ForgetLevels(int first, int last) {
    Trace::Log("GF: (FixDiscrepancy) Hay mas niveles en Profile de los que deberian, removiendo...");
    std::erase_if(Profile->LevelHistory, [&](const LevelProfile& entry) {
        const int id = entry.Parameters.ID;
        if (id < first || id > last) return false;
        Trace::LogFormat("GF: (FixDiscrepancy) Removiendo niveles: {0}", id);
        return true;
    });
}

void GameFlow_Template::RecordLevelsAsWon(int first, int last) {
    Trace::Log("GF: (FixDiscrepancy) Hay menos niveles en Profile de los que deberian, añadiendo...");
    // The clamp keeps to ids that the level table can hold: from 0 to 2 only 1 and 2 are recorded.
    // Without a table the count is -1 and the loop does not run.
    for (int id = std::max(first, 1); id <= std::min(last, NumberOfLevels()); ++id) {
        const auto place = DBReader::GetRelativeLevelAndTile(id);
        if (!place) continue;
        Profile->AddToHistory({1, *DBReader::GetLevelParameters(id), place->RelativeLevel, place->Tile});
        Trace::LogFormat("GF: (FixDiscrepancy) Añadido nivel: {0}", id);
    }
}

}  // namespace game
