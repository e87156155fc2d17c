#pragma once

#include "game/progression/tutorial/GigglingTutorialComponent.h"

namespace game {

/// The button with which the player ends a tutorial.
class TutorialComponent_FinishButton : public GigglingTutorialComponent {
public:
    Ref<CanvasGroup> canvasGroup;
    Ref<Object> Button_RT;
    bool ClickOnBackFinishes = true;

    void StartComponent(Tutorial& parentTutorial, Action done) override;
    /// Both clicks are ignored while the tutorial animates.
    void FinishButton();
    void BackPanelClicked();

protected:
    CanvasGroup* Faded() const override { return canvasGroup; }
    Object* Scaled() const override { return Button_RT; }

private:
    Ref<Tutorial> tutorial_;
};

}  // namespace game
