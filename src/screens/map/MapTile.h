#pragma once

#include "game/progression/levelmap/TileButtonSlate.h"
#include "screens/Theme.h"

namespace screens {

/// A medallion named "Tile <number>", with a pip for each of its levels.
TileButtonSlate& AddMapTile(Object& parent, int number);

/// How far a map tile, with its progress pips and the marker over an open one, reaches from its centre.
Insets MapTileReach();

/// The number in the middle of a medallion of that size.
Text& MedallionNumber(Object& medallion, float size, Color tint, std::string content = {});

}  // namespace screens
