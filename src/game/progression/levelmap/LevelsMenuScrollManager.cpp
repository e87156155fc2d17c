/*
 * Opens the map on the page that matches the player's progress and holds back page turns while a
 * pop-up covers the map. The first page is chosen in answer to the manager's event 5. The manager
 * raises that after event 4, on which the base class lays out its pages, so the jump finds them
 * ready. A request to turn a page passes the checks here first, and the base class then does the
 * moving.
 */
#include "game/progression/levelmap/LevelsMenuScrollManager.h"

#include "game/foundation/ScriptableBBDD/DBReader.h"
#include "game/foundation/core/Profile.h"
#include "game/progression/levelmap/LevelsMenuManager_Template.h"
#include "game/progression/levelmap/PopUpPanel_MenuLevel_Template.h"
#include "game/toolkit/PopUps/PopUp_Template.h"

namespace game {
namespace {

bool MapIsCovered() {
    const auto* levelPopUp = PopUpPanel_MenuLevel_Template::i();
    return (levelPopUp && levelPopUp->isActive()) || PopUp_Template::IsAnyPopUpActive();
}

}  // namespace

void LevelsMenuScrollManager::OnCreate() {
    LevelsMenuScrollManager_Template::OnCreate();
    if (auto* manager = LevelsMenuManager_Template::i()) {
        manager->OnStartLevelsMenu_5_InitialPage.Add(this, &LevelsMenuScrollManager::CambiaDePaginaINICIAL);
    }
}

void LevelsMenuScrollManager::OnDisable() {
    if (auto* manager = LevelsMenuManager_Template::i())
        manager->OnStartLevelsMenu_5_InitialPage.RemoveAll(this);
    LevelsMenuScrollManager_Template::OnDisable();
}

/// Shows the tile that was just completed, or else the last one unlocked.
void LevelsMenuScrollManager::CambiaDePaginaINICIAL() {
    if (Mode != ScrollManagerScrollModeEnum::Fixed) return;
    const int justUnlocked = Profile::instance() ? Profile::instance()->UnlockTileAnimation : -1;
    // With `UnlockTileAnimation` at 5 and at least 5 tiles, the map opens on tile 4. A value of 1
    // has no tile before it, so the last unlocked tile is used.
    const bool justCompletedOne = justUnlocked >= 2 && justUnlocked <= DBReader::GetMaxTile();
    const int tile =
        justCompletedOne ? justUnlocked - 1 : LevelsMenuManager_Template::i()->LastTileUnlocked();
    // A tile that is on no page gives -1, which the fixed jump clamps to page 0.
    GoTo_Instant(WhereIsThisTile(tile));
}

void LevelsMenuScrollManager::GoToNextPage() {
    if (NoOrientationChange && !forceNextPage) return;
    // Spent before the pop-up check, so a request refused under a pop-up uses it up as well.
    forceNextPage = false;
    if (!MapIsCovered()) LevelsMenuScrollManager_Template::GoToNextPage();
}

void LevelsMenuScrollManager::GoToPreviousPage() {
    if (!NoOrientationChange && !MapIsCovered()) LevelsMenuScrollManager_Template::GoToPreviousPage();
}

Vec3 LevelsMenuScrollManager::MoneyPosition() const {
    for (const auto& page : TileCanvases()) {
        if (page->Owner().ActiveSelf() && page->MoneyPositionRT)
            return page->MoneyPositionRT->WorldPosition();
    }
    return Vec3(0);
}

}  // namespace game
