#pragma once

#include <functional>

/// The run as a whole: its frames, focus, pause and end.
namespace engine::App {

/// Frames a second that the window aims at.
inline int TargetFrameRate = 60;

/// Runs one frame that comes `realSeconds` after the last. `draw` is called where the frame is drawn; a
/// run without a display leaves it empty.
void RunFrame(float realSeconds, const std::function<void()>& draw = {});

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
