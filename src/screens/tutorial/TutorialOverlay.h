#pragma once

#include "game/progression/tutorial/Tutorial.h"
#include "screens/Theme.h"

namespace screens {

/// A hidden tutorial over a scene: it dims all but its target, frames that and points at it, with the
/// translation of `textKey` and a button that ends it. Aim it, then start it.
Tutorial& AddTutorial(Object& sceneRoot, const std::string& alias, const std::string& textKey);

}  // namespace screens
