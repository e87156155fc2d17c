#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "game/Prelude.h"

namespace game {

/// Anything that is placed on a page of the map as a tile.
class IIsATile : public Component {
public:
    virtual int myTileNumber() const = 0;
};

/// The parent of a page's tiles.
class TileButtonsPanel : public Component {
public:
    std::vector<Ref<IIsATile>> TileList;
};

/// Beside the panel: which tiles the page holds.
class TileButtonsPanel_EditorHelper : public Component {
public:
    int StartNumber = 0;
    int NumberOfTiles = 10;
};

}  // namespace game
