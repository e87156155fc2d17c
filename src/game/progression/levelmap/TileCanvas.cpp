/*
 * Gathers the parts of a map page, moves the page in front of or behind the others, and tells
 * whether a tile belongs to it. Parts that were set beforehand are kept, and only missing ones are
 * searched for.
 */
#include "game/progression/levelmap/TileCanvas.h"

#include "engine/scene/Object.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "game/foundation/core/Trace.h"
#include "game/progression/levelmap/MapLine.h"
#include "game/progression/levelmap/TileButtonsPanel.h"

namespace game {
namespace {

template <class T>
void FindIfMissing(Ref<T>& part, const Object& within) {
    if (!part) part = within.GetInChildren<T>();
}

}  // namespace

void TileCanvas::OnEnable() {
    FindIfMissing(myMainCanvas, Owner());
    FindIfMissing(myMapLine, Owner());
    FindIfMissing(myCatmullLine, Owner());
    FindIfMissing(myTileButtonsPanel, Owner());
    FindIfMissing(myTileButtonsPanel_EditorHelper, Owner());
    if (const Object* background = Owner().Descendant("Image")) {
        FindIfMissing(myBackgroundImageCanvas, *background);
        FindIfMissing(myBackgroundImage, *background);
    }
}

void TileCanvas::UpFrontThisCanvas() {
    // The background stays two below its page, and both lie above the 6 and 4 of a page that was
    // put back.
    Sort(52, 50);
}

void TileCanvas::PutBackThisCanvas() {
    Sort(6, 4);
}

void TileCanvas::Sort(int pageOrder, int backgroundOrder) {
    if (myMainCanvas) myMainCanvas->SortingOrder = pageOrder;
    if (myBackgroundImageCanvas) myBackgroundImageCanvas->SortingOrder = backgroundOrder;
}

bool TileCanvas::HasThisTile(int tileIndex) {
    // Searches here too, since the question may come before the page was ever enabled.
    FindIfMissing(myTileButtonsPanel_EditorHelper, Owner());
    const TileButtonsPanel_EditorHelper* range = myTileButtonsPanel_EditorHelper;
    if (!range) {
        Trace::LogError("TileCanvas: Error, EditorHelper not found!");
        return false;
    }
    // The end is exclusive: a start of 11 with 10 tiles covers 11 to 20.
    return tileIndex >= range->StartNumber && tileIndex < range->StartNumber + range->NumberOfTiles;
}

}  // namespace game
