/*
 * Builds the state of every tile and level from the level table, the profile's history and the
 * flow's unlock rules, then lets the derived class adjust it. Tiles are built in ascending order
 * because each one's lock depends on the tile before it, and levels likewise look at those already
 * added to their tile. OnCreate fills the dictionary, and OnStart hands it to the listeners. Later
 * clicks are judged by the stored states, which are not recomputed here.
 */
#include "game/progression/levelmap/LevelsMenuManager_Template.h"

#include "game/foundation/ScriptableBBDD/DBReader.h"
#include "game/foundation/core/Profile.h"
#include "game/progression/GameFlow/GameFlow.h"
#include "game/progression/levelmap/PopUpPanel_MenuLevel_Template.h"
#include "game/progression/levelmap/TileButtonSlate_Template.h"

namespace game {
namespace {

using Manager = LevelsMenuManager_Template;

constexpr float kThresholdWithoutFlow = 0.5f;

// Without a flow the default settings apply, so the map also works in a scene started alone.
const GameBehaviourView& Settings() {
    static const GameBehaviourView kDefaults;
    return GameFlow::i() ? *GameFlow::i() : kDefaults;
}

bool OpensNextTile(const TileState& tile) {
    switch (Manager::UnlockTileMode()) {
        case UnlockTileModeEnum::AllStars: return tile.AllLevelsCompleted();
        // With xStars at 3, a tile with 2 completed levels keeps the next one locked, and a third
        // opens it.
        case UnlockTileModeEnum::XStars: return std::ssize(tile.CompletedLevels()) >= Manager::xStars();
    }
    return false;
}

/// Whether the level that follows `earlier` on an unlocked tile may be played.
bool OpensNextLevel(const std::vector<LevelState>& earlier) {
    switch (Manager::UnlockLevelMode()) {
        case UnlockLevelModeEnum::NextLevel:
        case UnlockLevelModeEnum::NextLevelForced:
            // For levels 4, 5 and 6 with only 4 Beated and the rest Locked, 5 opens, but 6 does
            // not, since 5 is then merely Unlocked.
            return earlier.empty() || earlier.back().State == LevelStateEnum::Beated;
        case UnlockLevelModeEnum::AllLevels: return true;
        case UnlockLevelModeEnum::AfterFirst:
            // In the same case both 5 and 6 open, as only the first level counts.
            return earlier.empty() || earlier.front().State == LevelStateEnum::Beated;
    }
    return false;
}

}  // namespace

UnlockTileModeEnum LevelsMenuManager_Template::UnlockTileMode() {
    return Settings().GB_UnlockTileMode();
}

UnlockLevelModeEnum LevelsMenuManager_Template::UnlockLevelMode() {
    return Settings().GB_UnlockLevelMode();
}

int LevelsMenuManager_Template::xStars() {
    return Settings().GB_xStars();
}

float LevelsMenuManager_Template::threshold() {
    return GameFlow::i() ? GameFlow::i()->GB_LevelWonThreshold() : kThresholdWithoutFlow;
}

void LevelsMenuManager_Template::OnCreate() {
    ClaimInstance(this);
    // The instance is already claimed here, but the tiles are not generated yet.
    if (auto* flow = GameFlow::i()) flow->FireOnMenuLevelsSceneLoaded();
    GenerateLevelsDictionary();
}

void LevelsMenuManager_Template::OnEnable() {
    if (auto* flow = GameFlow::i())
        flow->OnAndroidBackButtonPress.Add(this, &Manager::AndroidBackButtonPressed);
}

void LevelsMenuManager_Template::OnDisable() {
    if (auto* flow = GameFlow::i()) flow->OnAndroidBackButtonPress.RemoveAll(this);
}

// The steps run in this order: the tiles receive their states before scrolling starts and the
// initial page is chosen.
void LevelsMenuManager_Template::OnStart() {
    OnStartLevelsMenu_1_Orientation.Raise();
    OnStartLevelsMenu_2_TilesStart.Raise(TileState_Dictionary);
    OnStartLevelsMenu_4_ScrollManagerShouldStartNow.Raise();
    OnStartLevelsMenu_5_InitialPage.Raise();
}

void LevelsMenuManager_Template::GenerateLevelsDictionary() {
    TileState_Dictionary.Clear();
    const int maxTile = DBReader::GetMaxTile();
    for (int number = 1; number <= maxTile; ++number) {
        // Tile 1 is open without a check, which also keeps the lookup from asking for a tile 0.
        const bool unlocked = number == 1 || OpensNextTile(*TileState_Dictionary.At(number - 1));
        // Numbers ascend, so this ends as the highest unlocked tile.
        if (unlocked) lastTileUnlocked_ = number;
        TileState_Dictionary.Add(number, std::make_shared<TileState>(GenerateTile(number, unlocked)));
    }
    PostGenerate();
}

TileState LevelsMenuManager_Template::GenerateTile(int number, bool unlocked) const {
    const bool allOpen = Settings().GB_UseMenuLevels_Debug();
    TileState tile{number, unlocked ? TileStateEnum::Unlocked : TileStateEnum::Locked};
    for (const int id : DBReader::GetLevelsAtTile(number)) {
        // The history is read only for an unlocked tile; levels of a locked one keep their initial
        // state.
        LevelState level = unlocked ? GetSingleLevelState(id) : LevelState{id};
        // The Locked test keeps a Beated level from being turned back into an Unlocked one.
        const bool opens = unlocked && level.State == LevelStateEnum::Locked &&
                           OpensNextLevel(tile.LevelsState_Dictionary.Values());
        if (opens || allOpen) level.State = LevelStateEnum::Unlocked;
        tile.LevelsState_Dictionary.Set(id, level);
    }
    if (tile.AllLevelsCompleted()) tile.State = TileStateEnum::Beated;
    // This comes last so that the debug setting overrides both Locked and Beated, as it does for
    // the levels above.
    if (allOpen) tile.State = TileStateEnum::Unlocked;
    return tile;
}

LevelState LevelsMenuManager_Template::GetSingleLevelState(int levelIndex) const {
    LevelState level{levelIndex};
    const Profile* profile = Profile::instance();
    if (!profile) return level;
    for (const LevelProfile& record : profile->LevelHistory) {
        // Aborted plays count neither for the best result nor for the state.
        if (record.Parameters.ID != levelIndex || record.LevelAborted) continue;
        level.Beated = std::max(level.Beated, record.Beated);
        // One sufficient play is enough, whatever came after. With a threshold of 0.5, results of
        // 0.6 and then 0.3 give a best of 0.6 and the state Beated.
        if (record.Beated >= threshold()) level.State = LevelStateEnum::Beated;
    }
    return level;
}

// The hooks go from the whole to the parts: the dictionary, then each tile, then that tile's
// levels.
void LevelsMenuManager_Template::PostGenerate() {
    TileState_Dictionary = PostGenerateDictionary(TileState_Dictionary);
    for (const auto& [number, tile] : TileState_Dictionary) {
        // Taken before the tile hook replaces the tile, so the level hook receives the levels as
        // they were, and its results are written over those ids.
        const LevelStates levels = tile->LevelsState_Dictionary;
        *tile = PostGenerateTileState(*tile, number, TileState_Dictionary);
        for (const auto& [id, level] : levels) {
            tile->LevelsState_Dictionary.Set(id,
                                             PostGenerateLevelState(level, id, number, TileState_Dictionary));
        }
    }
}

void LevelsMenuManager_Template::RegisterThisTile(int index, TileButtonSlate_Template& slate) {
    // The first slate registered for an index stays; a later one with the same index is ignored.
    TileButtonSlate_Dictionary.try_emplace(index, slate);
}

void LevelsMenuManager_Template::TileClickedListener(int Tile, const std::vector<int>& Levels) {
    const auto tile = TileState_Dictionary.ValueOr(Tile);
    if (!tile) return;
    // Whether a tile can be entered depends on the level unlock mode too, not just on the tile's
    // state.
    if (!tile->CanBeEntered(UnlockLevelMode())) return TileLockedClicked(Tile);
    if (auto* popUp = PopUpPanel_MenuLevel_Template::i()) {
        popUp->ActivatePopUp(Tile, Levels, tile->LevelsState_Dictionary, UnlockLevelMode());
    }
}

void LevelsMenuManager_Template::AndroidBackButtonPressed(bool HayPopup) {
    // With a pop-up open, the back key does not leave the map.
    if (!HayPopup) BackToMenu();
}

}  // namespace game
