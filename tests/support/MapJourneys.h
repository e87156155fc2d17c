#pragma once

#include "game/foundation/ScriptableBBDD/DBReader.h"
#include "game/foundation/core/Profile.h"
#include "game/progression/levelmap/LevelsMenuManager.h"
#include "game/progression/levelmap/LevelsMenuScrollManager.h"
#include "support/TableJourneys.h"

namespace test {

inline game::LevelsMenuScrollManager& MapScroller() {
    return *engine::Scenes::Find<game::LevelsMenuScrollManager>();
}

/// Replaces the history with wins of the levels from 1 to `last`.
inline void WinLevelsUpTo(int last) {
    game::Profile& player = *game::Profile::instance();
    player.LevelHistory.clear();
    for (int id = 1; id <= last; ++id) {
        const auto place = game::DBReader::GetRelativeLevelAndTile(id);
        player.AddToHistory({1, *game::DBReader::GetLevelParameters(id), place->RelativeLevel, place->Tile});
    }
}

/// Loads the map anew, from any scene.
inline void OpenMap(app::Driver& driver) {
    engine::Scenes::Load("LevelsMenu");
    driver.Wait(0.2f);
}

/// Loads the map anew with free scrolling in place of pages.
inline void OpenFreeMap(app::Driver& driver) {
    OpenMap(driver);
    MapScroller().Mode = game::ScrollManagerScrollModeEnum::FreeScrollBETA;
    for (const auto& pages : {MapScroller().TileCanvases_Portrait, MapScroller().TileCanvases_Landscape}) {
        float y = 0;
        for (const auto& page : pages) {
            page->Owner().Position.y = y;
            y -= game::LevelsMenuScrollManager::PAGE_HEIGHT_WIDTH;
        }
    }
    game::LevelsMenuManager_Template::i()->OnStartLevelsMenu_4_ScrollManagerShouldStartNow.Raise();
    driver.Wait(0.2f);
}

}  // namespace test
