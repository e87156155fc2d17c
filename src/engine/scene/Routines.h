#pragma once

#include <memory>

#include "engine/scene/Routine.h"

/// Resumes the started routines. For the engine's own use.
namespace engine::Routines {

/// Runs `routine` to its first wait.
RoutineHandle Start(Routine routine, const std::function<void(RoutineHandle)>& beforeRunning);
void ResumeDue();
void ResumeAtEndOfFrame();

}  // namespace engine::Routines
