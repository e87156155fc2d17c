#pragma once

namespace screens {

/// The scenes "Splash" and "LoadingScene".
void RegisterOpening();

}  // namespace screens
