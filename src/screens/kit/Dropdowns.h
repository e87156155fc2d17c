#pragma once

#include "engine/ui/Dropdown.h"
#include "screens/kit/Buttons.h"

namespace screens {

enum class Unfolds { Down, Up };

/// A box with the chosen text, whose list scrolls once it is higher than `listHeight`.
Dropdown& AddDropdown(Object& parent, std::string name, Unfolds direction, float listHeight);

}  // namespace screens
