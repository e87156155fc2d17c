#pragma once

#include "engine/render/Sprite.h"
#include "engine/resources/Archive.h"
#include "screens/Theme.h"

namespace screens {

/// One illustrated page. Points are fractions of the picture, from its bottom left.
struct MapPage {
    Sprite Picture;
    /// The centres of its tiles, in the order in which they are played.
    std::vector<Vec2> Tiles;
    /// Along the trail.
    std::vector<Vec2> Path;

    void Fields(Archive& ar) { RECORD_FIELDS(ar, Picture, Tiles, Path); }
};

/// The pages of the level map. Each set must have room for every tile of the level table.
struct MapPages {
    static constexpr const char* kResourceName = "MapPages";

    /// The text key of each page's name.
    std::vector<std::string> Names;
    std::vector<MapPage> Portrait, Landscape;

    void Fields(Archive& ar) { RECORD_FIELDS(ar, Names, Portrait, Landscape); }
};

}  // namespace screens
