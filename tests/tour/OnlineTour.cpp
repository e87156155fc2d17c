#include "support/Rating.h"
#include "support/SettingsJourneys.h"
#include "support/Tour.h"

namespace test {
namespace {

using OnlineTour = TourTest;

TEST_F(OnlineTour, RatePrompt) {
    StartAtMenu(*this);
    MakeRatingDue();
    Answer(*this, "Play");
    WaitFor("Rate it");
    Wait(0.5f);
    Stop("rate-prompt");
}

TEST_F(OnlineTour, ShareNotices) {
    StartAtMenu(*this);
    OpenSettings(*this);
    Tap("Share");
    WaitFor("ShareOk");
    Stop("share-text");
    Tap("ShareOk");
    ClosePopUp(*this);

    ResumeAt(*this, kNearlyWon);
    WinByAutoComplete(*this);
    Answer(*this, "Share");
    WaitFor("ShareOk");
    Stop("share-picture");
}

}  // namespace
}  // namespace test
