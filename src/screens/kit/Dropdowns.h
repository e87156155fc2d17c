#pragma once

#include "engine/ui/Dropdown.h"
#include "screens/kit/Buttons.h"

namespace screens {

enum class Unfolds { Down, Up };

/// A box with the chosen text. Its list is as high as its rows up to `listHeight`, and scrolls beyond; while
/// open it dims the rest of the screen.
Dropdown& AddDropdown(Object& parent, std::string name, Unfolds direction, float listHeight);

}  // namespace screens
