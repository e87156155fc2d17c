/*
 * Runs the steps of a frame in a fixed order and works out how long the run may rest before the
 * next. Focus, pause, quit and the wake-up time are shared by the whole process; `RunFrame` clears
 * only the last of these.
 */
#include "engine/App.h"

#include <limits>

#include "engine/audio/AudioOutput.h"
#include "engine/core/Log.h"
#include "engine/core/MainThread.h"
#include "engine/input/Input.h"
#include "engine/scene/Hooks.h"
#include "engine/scene/Routines.h"
#include "engine/scene/Scenes.h"
#include "engine/text/TextLayout.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Pointer.h"

namespace engine::App {
namespace {

bool hasFocus = true;
bool isPaused = false;
bool quitRequested = false;
/// Real time by which a hook wants its next frame.
double wakeBy = std::numeric_limits<double>::infinity();

}  // namespace

void RunFrame(float realSeconds, const std::function<void()>& draw, float restedSeconds) {
    Time::Advance(realSeconds, restedSeconds);
    // Requests last for one frame: a hook that still needs frames must ask again in each.
    wakeBy = std::numeric_limits<double>::infinity();
    Scenes::ApplyLoads();
    Input::BeginFrame();
    MainThread::Drain();
    Pointer::Dispatch();
    Hooks::Start();
    Hooks::Update();
    Routines::ResumeDue();
    Hooks::Animate();
    // Drawing lays out first, and nothing runs between the two: a second walk would find nothing to do.
    if (draw) {
        Log::Guard(draw);
    } else {
        Canvas::ForceUpdateAll();
    }
    Routines::ResumeAtEndOfFrame();
    Hooks::DestroyDoomed();
    AudioOutput::Update();
}

float SecondsToNextFrame() {
    if (MainThread::HasWork() || Scenes::HasPendingLoads()) return 0;
    // A time already past counts as 0, and no request leaves infinity, so the routines' answer
    // decides.
    const double requested = std::max(wakeBy - Time::RealNow(), 0.0);
    return std::min(Routines::SecondsToNextWake(), float(requested));
}

bool TestsConditions() {
    return Routines::WaitsForConditions();
}

void WakeIn(float seconds) {
    // The earliest request wins: at 10 s, calls with 2 and 0.5 leave 10.5.
    wakeBy = std::min(wakeBy, Time::RealNow() + std::max(seconds, 0.0f));
}

bool HasFocus() {
    return hasFocus;
}

bool IsPaused() {
    return isPaused;
}

void NotifyFocus(bool focused) {
    // Set before the hooks run, so that one that calls `HasFocus` gets the new answer.
    hasFocus = focused;
    Hooks::AppFocus(focused);
}

void NotifyPause(bool paused) {
    isPaused = paused;
    AudioOutput::SetPaused(paused);
    Hooks::AppPause(paused);
}

void Quit() {
    quitRequested = true;
}

bool QuitRequested() {
    return quitRequested;
}

void Shutdown() {
    // The hooks hear of the end while their objects still exist.
    Hooks::AppQuit();
    Scenes::DestroyAll();
    AudioOutput::Close();
    TextLayout::FinishLoadingFonts();
}

}  // namespace engine::App
