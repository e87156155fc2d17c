/*
 * Pictures the table through a first game, a win and a dead end. The first test follows one path
 * through prompts, hint, pause and restart, so each answer must come in this order; the other two
 * resume prepared deals that are one move from their end.
 */
#include "game/online/RemoteConfig/RemoteConfigManager.h"
#include "support/TableJourneys.h"
#include "support/Tour.h"

namespace test {
namespace {

using namespace game;
using TableTour = TourTest;

TEST_F(TableTour, FirstLevel) {
    StartAtMenu(*this);
    Answer(*this, "Play");
    WaitFor("NoButton");
    Stop("table-first-play");
    Answer(*this, "NoButton");
    WaitFor("GotIt");
    Wait(0.5f);
    Stop("table-gestures");
    ArriveAtTable(*this);
    Tap("Hint");
    Stop("table-hint");
    // Losing the focus and getting it back is what brings up the pause.
    SetFocus(false);
    SetFocus(true);
    Stop("table-paused");
    Answer(*this, "Resume");
    Answer(*this, "New");
    WaitFor("ChangeMode");
    Stop("table-restart");
    Answer(*this, "ChangeMode");
    WaitFor("StartGame");
    Stop("table-new-game");
}

TEST_F(TableTour, Win) {
    StartAtMenu(*this);
    ResumeAt(*this, kNearlyWon);
    PlayCard("QS");
    WaitFor("Finish");
    Stop("table-autocomplete");
    Answer(*this, "Finish");
    WaitFor("Share");
    Wait(0.8f);
    Stop("table-win");
}

TEST_F(TableTour, LockedHelpAndDeadEnd) {
    StartAtMenu(*this);
    // The help is locked before the deal is resumed, so that the table opens with it locked.
    LockHelpBehindAds();
    ResumeAt(*this, kNearlyStuck, 120);
    Stop("table-locked-help");
    PlayCard("AH");
    WaitFor("KeepPlaying");
    Stop("table-no-more-moves");
}

}  // namespace
}  // namespace test
