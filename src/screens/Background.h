#pragma once

#include "engine/scene/Object.h"

namespace screens {

/// Puts the player's background behind everything else in a scene. It brings its own camera, so it neither
/// needs nor follows the scene's.
void AddBackground(engine::Object& sceneRoot);
/// Fills an object of any canvas with the player's background. The object must not be active yet.
void ShowBackgroundOn(engine::Object& object);

}  // namespace screens
