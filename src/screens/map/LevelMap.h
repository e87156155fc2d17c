#pragma once

namespace screens {

/// The scene "LevelsMenu".
void RegisterLevelMap();

}  // namespace screens
