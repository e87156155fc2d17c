#pragma once

#include "game/progression/levelmap/LevelsMenuManager.h"
#include "game/progression/levelmap/LevelsMenuScrollManager.h"
#include "screens/Theme.h"

namespace screens {

/// What lies over the pages: the way back, the page's name, and the page buttons around a dot for each page.
void AddMapControls(Object& scene, LevelsMenuManager& manager, LevelsMenuScrollManager& scroller,
                    const std::vector<std::string>& pageNames);

/// The depth of the bands at the top and the bottom of the safe area that the controls take, in the theme's
/// units.
float MapControlsBand();

}  // namespace screens
