#pragma once

#include "game/progression/levelmap/TileButtonSlate_Template.h"

namespace engine {
class Animator;
}

namespace game {

class TButton;

/// The card game's tile: its sprite and its button follow the state, and it pulses while it is unlocked.
class TileButtonSlate : public TileButtonSlate_Template {
public:
    Ref<TButton> myButton;
    /// Optional, with the states "lowPulse_loop" and "none".
    Ref<Animator> TmpltAnimator;
    /// For the parts of the look beyond the sprite.
    Signal<const TileState&> OnStateShown;

protected:
    void OnEnable() override;
    void InitializeTileState(const TileState& tileState) override;

private:
    Sprite SpriteFor(const TileState& tileState) const;
    void PulseIfUnlocked(const TileState& tileState);
};

}  // namespace game
