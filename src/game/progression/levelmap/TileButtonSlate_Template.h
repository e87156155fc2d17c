#pragma once

#include "engine/core/Signal.h"
#include "engine/ui/Image.h"
#include "game/progression/levelmap/TileButtonsPanel.h"
#include "game/progression/levelmap/TileState.h"

namespace engine {
class Text;
}

namespace game {

/// The button of one tile. It takes its state from the map manager's second start-up event, so it must have
/// woken by then; a tile that the level table lacks keeps the look that it was built with.
class TileButtonSlate_Template : public IIsATile {
public:
    Ref<Text> LevelText;
    Ref<Image> TileImage;
    Sprite TileBeatedImg, TileLockedImg;
    /// By the number of beaten levels. The last also serves every higher number.
    std::vector<Sprite> TileUnlockedImgs;

    int TileNumber = 0;
    /// The tile's level ids, in the order of the level table.
    std::vector<int> ListOfLevels;
    std::shared_ptr<TileState> myState;

    /// With the tile's number and levels.
    Signal<int, const std::vector<int>&> OnTileClicked;

    int myTileNumber() const override { return TileNumber; }
    virtual void Clicked() { OnTileClicked.Raise(TileNumber, ListOfLevels); }

protected:
    void OnCreate() override;
    void OnDisable() override;
    virtual void InitializeTileState(const TileState& tileState) = 0;

private:
    void InitializeTile(const TileStates& dictionary);
};

}  // namespace game
