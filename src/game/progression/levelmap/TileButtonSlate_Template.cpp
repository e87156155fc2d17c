/*
 * Connects a tile to the map manager. The tile subscribes on creation, and the manager's event
 * then makes it register itself, route its clicks to the manager and look up its state by number.
 */
#include "game/progression/levelmap/TileButtonSlate_Template.h"

#include "game/progression/levelmap/LevelsMenuManager_Template.h"

namespace game {

void TileButtonSlate_Template::OnCreate() {
    if (auto* manager = LevelsMenuManager_Template::i()) {
        manager->OnStartLevelsMenu_2_TilesStart.Add(this, &TileButtonSlate_Template::InitializeTile);
    }
}

void TileButtonSlate_Template::OnDisable() {
    if (auto* manager = LevelsMenuManager_Template::i())
        manager->OnStartLevelsMenu_2_TilesStart.RemoveAll(this);
}

void TileButtonSlate_Template::InitializeTile(const TileStates& dictionary) {
    auto* manager = LevelsMenuManager_Template::i();
    manager->RegisterThisTile(TileNumber, *this);
    OnTileClicked.Add(manager, &LevelsMenuManager_Template::TileClickedListener);
    // Null for a number the dictionary lacks; such a tile is still registered and clickable.
    myState = dictionary.ValueOr(TileNumber);
    if (myState) InitializeTileState(*myState);
}

}  // namespace game
