#pragma once

namespace screens {

/// Registers every scene and object template under its resource name.
void RegisterAll();

}  // namespace screens
