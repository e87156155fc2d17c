#pragma once

#include "game/progression/tutorial/TutorialComponent.h"
#include "game/toolkit/ui/UIRayCastReciever.h"

namespace game {

/// Swallows every touch while the tutorial enters and leaves.
class TutorialComponentBlock : public TutorialComponent {
public:
    /// Also while the tutorial waits.
    bool Block_Through_Tutorial = false;
    Ref<UIRayCastReciever> Blocker;

    void StartComponent(Tutorial&, Action done) override {
        Block(true);
        ReportStarted(done);
    }
    void TutorialStartedAfterAnimations() override { Block(Block_Through_Tutorial); }
    void EndComponent(Action done) override {
        Block(true);
        ReportEnded(done);
    }
    void TutorialFinishedAfterAnimations() override { Block(false); }

private:
    void Block(bool blocking) {
        if (Blocker) Blocker->SetEnabled(blocking);
    }
};

}  // namespace game
