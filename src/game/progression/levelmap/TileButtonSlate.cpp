/*
 * Turns a tile's state into its look: a sprite, a button that can or cannot be pressed, and a
 * pulse while the tile is unlocked. Listeners to the signal are told last, once these are set.
 */
#include "game/progression/levelmap/TileButtonSlate.h"

#include "engine/animation/Animator.h"
#include "game/progression/levelmap/LevelsMenuManager_Template.h"
#include "game/toolkit/ui/TButton.h"

namespace game {
namespace {

constexpr float kPulseSpeed = 0.5f;

}  // namespace

void TileButtonSlate::OnEnable() {
    // The state is null until the map manager's start-up event has delivered it.
    if (myState) PulseIfUnlocked(*myState);
}

void TileButtonSlate::InitializeTileState(const TileState& tileState) {
    TileImage->Picture = SpriteFor(tileState);
    myButton->SetInteractable(tileState.CanBeEntered(LevelsMenuManager_Template::UnlockLevelMode()));
    PulseIfUnlocked(tileState);
    OnStateShown.Raise(tileState);
}

Sprite TileButtonSlate::SpriteFor(const TileState& tileState) const {
    if (tileState.State == TileStateEnum::Locked) return TileLockedImg;
    if (tileState.State == TileStateEnum::Beated) return TileBeatedImg;
    // Keeps the present sprite; without this check `size() - 1` would wrap around.
    if (TileUnlockedImgs.empty()) return TileImage->Picture;
    // With three sprites, five completed levels give min(5, 2) = 2, the last one.
    return TileUnlockedImgs[std::min(tileState.CompletedLevels().size(), TileUnlockedImgs.size() - 1)];
}

void TileButtonSlate::PulseIfUnlocked(const TileState& tileState) {
    if (!TmpltAnimator) return;
    if (tileState.State == TileStateEnum::Unlocked) {
        TmpltAnimator->Speed = kPulseSpeed;
        TmpltAnimator->Play("lowPulse_loop");
    } else {
        TmpltAnimator->Play("none");
        // Clears any scale left over from the pulse.
        TmpltAnimator->Owner().Scale = Vec2(1);
    }
}

}  // namespace game
