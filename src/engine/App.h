#pragma once

#include <functional>

/// The run as a whole: its frames, focus, pause and end.
namespace engine::App {

/// Frames a second that the window aims at.
inline int TargetFrameRate = 60;

/// Runs one frame that comes `realSeconds` after the last, of which `restedSeconds` were a planned rest (see
/// `Time::Advance`). `draw` is called where the frame is drawn, and lays the canvases out first, as
/// `Renderer::DrawScenes` does; a run without a display leaves it empty, and the frame then lays out alone.
void RunFrame(float realSeconds, const std::function<void()>& draw = {}, float restedSeconds = 0);

/// Real seconds from the end of the last frame until the run needs another: 0 while something moves, a
/// routine waits for the next frame or its condition holds, the time of the next timed wait or request
/// otherwise, and infinity when only input or posted work can change anything. A window may sleep that long,
/// asking again now and then in case a routine's condition has come true.
float SecondsToNextFrame();
/// A routine waits for a condition, which the answer above may find true later without a frame between.
bool TestsConditions();
/// Asks, from a hook of this frame, for another frame within `seconds` of real time. A hook that acts on time
/// alone, rather than on input, a routine or what it is told, asks for its frames with this.
void WakeIn(float seconds);

bool HasFocus();
bool IsPaused();
/// Tell the live components, between frames.
void NotifyFocus(bool focused);
void NotifyPause(bool paused);

/// Asks for the run to end after this frame.
void Quit();
bool QuitRequested();
/// Sends the quit notification and destroys every object.
void Shutdown();

}  // namespace engine::App
