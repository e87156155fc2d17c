/*
 * Declares the builder of the roulette pop-up on `root`.
 */
#pragma once

#include "screens/Theme.h"

namespace screens {

void BuildRoulette(Object& root);

}  // namespace screens
