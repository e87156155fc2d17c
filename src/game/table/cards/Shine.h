#pragma once

#include "engine/render/ParticleSystem.h"
#include "game/Prelude.h"

namespace game {

/// The glow with which a hint marks a card or the stock's place.
class Shine {
public:
    /// Its object is inactive while nothing shines.
    Ref<ParticleSystem> myParticles;
    /// Ends a running shine in the next frame, without the fade.
    bool abortEmiting = false;
    /// Whether an abort that comes while the particles fade also ends the fade.
    bool AbortCutsTheFade = true;

    bool IsShining() const { return myParticles && myParticles->Owner().ActiveSelf(); }

protected:
    /// Emits for `time` seconds, and gives the particles another second to fade.
    Routine Shining(float time);

private:
    Routine WaitUnlessAborted(float seconds) const;
};

}  // namespace game
