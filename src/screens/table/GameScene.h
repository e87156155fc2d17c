#pragma once

namespace screens {

/// The scene "Game" and its pop-ups.
void RegisterTable();

}  // namespace screens
