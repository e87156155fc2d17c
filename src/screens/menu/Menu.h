#pragma once

namespace screens {

/// The scene "Menu".
void RegisterMenu();

}  // namespace screens
