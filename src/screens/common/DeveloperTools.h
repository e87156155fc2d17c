#pragma once

namespace screens {

/// The templates "DebugPanel" and "FrameCounter". No shipped scene has them, and both hide themselves: a
/// developer instantiates one and shows it. Also the scene "InterstitialTestScene", which nothing leads to.
void RegisterDeveloperTools();

}  // namespace screens
