#pragma once

#include <map>

#include "game/foundation/core/Singleton.h"
#include "game/progression/GameFlow/GameBehaviour.h"
#include "game/progression/levelmap/TileState.h"

namespace game {

class TileButtonSlate_Template;

/// Decides, once when the map's scene wakes, which tiles and levels are locked, unlocked or beaten. It then
/// starts the map's other components, and leads a click on a tile to the level pop-up.
class LevelsMenuManager_Template : public Component, public Instance<LevelsMenuManager_Template> {
public:
    TileStates TileState_Dictionary;
    /// The first button that registered for each tile.
    std::map<int, Ref<TileButtonSlate_Template>> TileButtonSlate_Dictionary;

    // Raised in this order in the manager's first frame.
    Signal<> OnStartLevelsMenu_1_Orientation;
    Signal<const TileStates&> OnStartLevelsMenu_2_TilesStart;
    Signal<> OnStartLevelsMenu_4_ScrollManagerShouldStartNow;
    Signal<> OnStartLevelsMenu_5_InitialPage;

    /// The flow's settings, or the defaults where there is no flow.
    static UnlockTileModeEnum UnlockTileMode();
    static UnlockLevelModeEnum UnlockLevelMode();
    static int xStars();
    /// The result from which a level counts as beaten.
    static float threshold();

    /// The highest tile that the unlock rule opens; 0 without a level table.
    int LastTileUnlocked() const { return lastTileUnlocked_; }
    void RegisterThisTile(int index, TileButtonSlate_Template& slate);

    /// A tile without a state ignores the click.
    virtual void TileClickedListener(int Tile, const std::vector<int>& Levels);
    virtual void QuestClickerListener(int /*Tile*/) {}
    virtual void BackToMenu() = 0;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;

    virtual void GenerateLevelsDictionary();
    /// `Beated` or `Locked`, by the history alone.
    virtual LevelState GetSingleLevelState(int levelIndex) const;

    // Each may replace what has been generated: first the whole, then each tile followed by its levels.
    virtual TileStates PostGenerateDictionary(TileStates fullDictionary) = 0;
    virtual TileState PostGenerateTileState(TileState tileState, int myIndex,
                                            const TileStates& fullDictionary) = 0;
    virtual LevelState PostGenerateLevelState(LevelState levelState, int myIndex, int myParentIndex,
                                              const TileStates& fullDictionary) = 0;

    /// A click on a tile that may not be entered.
    virtual void TileLockedClicked(int Tile) = 0;

private:
    TileState GenerateTile(int number, bool unlocked) const;
    void PostGenerate();
    void AndroidBackButtonPressed(bool HayPopup);

    int lastTileUnlocked_ = 0;
};

}  // namespace game
