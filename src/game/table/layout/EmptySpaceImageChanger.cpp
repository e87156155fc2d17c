/*
 * Waits for the event that brings the pictures of the empty piles, and puts the one for its pile
 * kind on a renderer.
 */
#include "game/table/layout/EmptySpaceImageChanger.h"

namespace game {

void EmptySpaceImageChanger::OnEnable() {
    GEvent_Game_InitEmptySpaces::RegisterListener(this, &EmptySpaceImageChanger::ShowImage);
}

void EmptySpaceImageChanger::OnDisable() {
    GEvent_Game_InitEmptySpaces::UnregisterListener(this, &EmptySpaceImageChanger::ShowImage);
}

void EmptySpaceImageChanger::ShowImage(const GEvent_Game_InitEmptySpaces& event) {
    if (!mySpriteRenderer) mySpriteRenderer = Owner().GetInChildren<SpriteRenderer>();
    // The pictures must stand in the order of the enum's numbers.
    mySpriteRenderer->Picture = event.EmptySprite.at(static_cast<std::size_t>(PosType));
}

}  // namespace game
