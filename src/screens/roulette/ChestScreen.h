/*
 * Declares the builder that turns an empty object into the chest screen.
 */
#pragma once

#include "screens/Theme.h"

namespace screens {

void BuildChest(Object& root);

}  // namespace screens
