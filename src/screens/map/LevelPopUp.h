#pragma once

#include "screens/Theme.h"

namespace screens {

/// The map's level pop-up, closed, on a canvas of its own.
void AddLevelPopUp(Object& scene);
/// The template of its level buttons.
void RegisterLevelButton();

}  // namespace screens
