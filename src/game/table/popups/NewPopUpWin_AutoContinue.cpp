/*
 * Counts down on a label, then raises the click event or swaps itself for the button it hides.
 * Cancelling only clears `timing`; the routine notices at its next check and gives way.
 */
#include "game/table/popups/NewPopUpWin_AutoContinue.h"

#include "engine/ui/Text.h"
#include "game/presentation/TavloLocalization/Localization.h"
#include "game/table/popups/WinPopUp.h"

namespace game {
namespace {

constexpr float kSecondsAtZero = 0.5f;

}  // namespace

void NewPopUpWin_AutoContinue::OnEnable() {
    const int seconds = WinPopUp::autoContinueTime();
    if (seconds <= 0) return GiveWay();
    buttonToHide->SetActive(false);
    timing = true;
    StartRoutine(CountDown(seconds));
}

void NewPopUpWin_AutoContinue::OnDisable() {
    timing = false;
    StopAllRoutines();
}

Routine NewPopUpWin_AutoContinue::CountDown(int seconds) {
    // Waits run against a fixed end, so late frames do not add up: from 5 seconds, the 4 is
    // written once 4 or less remain.
    const double end = Time::Now() + seconds;
    for (int left = seconds; left > 0 && timing; --left) {
        Write(left);
        co_await Until([&] { return !timing || end - Time::Now() <= left - 1; });
    }
    if (timing) {
        Write(0);
        co_await Seconds(kSecondsAtZero);
    }
    // A cancel during the pause at 0 still gives way.
    std::exchange(timing, false) ? autoClickEvent.Raise() : GiveWay();
}

void NewPopUpWin_AutoContinue::Write(int seconds) {
    autoText->Content = Localization::Translate(autoText_LocKey, {std::to_string(seconds)});
}

void NewPopUpWin_AutoContinue::GiveWay() {
    buttonToHide->SetActive(true);
    Owner().SetActive(false);
}

}  // namespace game
