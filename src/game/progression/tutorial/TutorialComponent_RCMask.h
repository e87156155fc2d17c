#pragma once

#include "game/progression/tutorial/TutorialComponent.h"

namespace game {

/// Leaves only its target within reach: a hole over it, with four blockers around. It is laid out at the
/// end of the frame in which it starts.
class TutorialComponent_RCMask : public TutorialComponent, public ITutorialComponentHasTarget {
public:
    /// The hole. Without a target it stays where it is.
    Ref<Object> Mask;
    /// Right of the hole, left of it, above it and below it.
    std::vector<Ref<Object>> Blockers;

    void StartComponent(Tutorial& parentTutorial, Action done) override;
    void Realign() override;
    float AnimTime() const override { return 0.5f; }

private:
    Routine Starting(Action done);
    void AnchorHole();
    void SurroundHole();
};

}  // namespace game
