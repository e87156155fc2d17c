/*
 * Rebuilds the profile's level history from a typed number. The input handler parses it and checks
 * its range, and the virtual `FakeLevels` does the replacing, passing each row through the
 * subclass's hook before it is stored.
 */
#include "game/foundation/BasicTools/DebugPanel.h"

#include "engine/scene/Scenes.h"
#include "game/foundation/ScriptableBBDD/DBReader.h"
#include "game/foundation/core/Profile.h"
#include "game/foundation/core/Strings.h"
#include "game/foundation/core/Trace.h"

namespace game {

void DebugPanel_Template::OnStart() {
    if (dontDestroyOnLoad) Scenes::Keep(Owner());
    Owner().SetActive(false);
}

void DebugPanel_Template::DebugPanel_FakeLevels() {
    const std::optional<int> level = Strings::TryParse<int>(FakeInput->Value());
    if (!level) return Trace::LogError("DEBUG_PANEL: NO ES UN NUMERO");
    // Zero passes and empties the history, since the loop in `FakeLevels` then makes no pass.
    if (*level < 0 || *level > DBReader::GetMaxLevel())
        return Trace::LogError("DEBUG_PANEL: Nivel no encontrado");
    FakeLevels(*level);
}

void DebugPanel_Template::FakeLevels(int levelToFakeTo) {
    Profile* profile = Profile::instance();
    if (!profile) return Trace::LogError("DEBUG_PANEL: NO Encuentro GAMEFLOW");
    profile->LevelHistory.clear();
    for (int id = 1; id <= levelToFakeTo; ++id) {
        const auto row = DBReader::GetLevelParameters(id);
        const auto place = DBReader::GetRelativeLevelAndTile(id);
        // A level without a row or a place is left out, so the history can end up shorter than
        // asked for.
        if (!row || !place) continue;
        profile->AddToHistory(
            Fake_ModifyLevelProfile(LevelProfile(1, *row, place->RelativeLevel, place->Tile)));
    }
}

}  // namespace game
