/*
 * Pictures a sample tutorial over the menu. The overlay goes under the active scene's root, and
 * gets its target, the Play button, before it starts.
 */
#include "screens/tutorial/TutorialOverlay.h"
#include "support/Journeys.h"
#include "support/Tour.h"

namespace test {
namespace {

using TutorialTour = TourTest;

TEST_F(TutorialTour, Sample) {
    StartAtMenu(*this);
    WaitFor("Play");
    auto& tutorial = screens::AddTutorial(engine::Scenes::ActiveRoot(), "Sample", "<GESTURES_TEXT>");
    tutorial.SetTarget_UIElement(&Find("Play"));
    tutorial.StartTutorial();
    Wait(0.6f);
    Stop("tutorial");
}

}  // namespace
}  // namespace test
