#pragma once

#include <optional>

#include "engine/input/Input.h"

union SDL_Event;

namespace platform {

/// What an event of the mouse, a finger or the keyboard means to the game, if anything.
std::optional<engine::Input::Event> TranslateInput(const SDL_Event& event, float pixelsPerPoint);

}  // namespace platform
