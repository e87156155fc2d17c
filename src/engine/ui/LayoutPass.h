#pragma once

namespace engine {

/// Brings the canvases, groups, fitters, scroll views and texts of all active objects up to date, redoing
/// only those whose inputs have changed. For the engine's own use: see `Canvas::ForceUpdateAll`.
void RunLayoutPass();

}  // namespace engine
