#pragma once

#include <memory>

#include "engine/scene/Routine.h"

/// Resumes the started routines. For the engine's own use.
namespace engine::Routines {

/// Runs `routine` to its first wait.
RoutineHandle Start(Routine routine, const std::function<void(RoutineHandle)>& beforeRunning);
void ResumeDue();
void ResumeAtEndOfFrame();
/// Real seconds until the first of the waits can end: 0 for a wait of a frame or a condition that holds now,
/// infinity when none waits or game time stands still. A condition that does not hold yet counts as never:
/// it is tested again by every frame and by the next question.
float SecondsToNextWake();
bool WaitsForConditions();

}  // namespace engine::Routines
