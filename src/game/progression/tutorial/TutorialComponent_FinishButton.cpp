/*
 * Lets the player finish the tutorial that last started this part, by the button or, if allowed,
 * the back panel.
 */
#include "game/progression/tutorial/TutorialComponent_FinishButton.h"

#include "game/progression/tutorial/Tutorial.h"

namespace game {

void TutorialComponent_FinishButton::StartComponent(Tutorial& parentTutorial, Action done) {
    tutorial_ = parentTutorial;
    GigglingTutorialComponent::StartComponent(parentTutorial, std::move(done));
}

void TutorialComponent_FinishButton::FinishButton() {
    // Without the animation check, a click during the entry would be noted and close the tutorial
    // on arrival.
    if (tutorial_ && tutorial_->isActive() && !tutorial_->isAnimating()) tutorial_->FinishTutorial();
}

void TutorialComponent_FinishButton::BackPanelClicked() {
    if (ClickOnBackFinishes) FinishButton();
}

}  // namespace game
