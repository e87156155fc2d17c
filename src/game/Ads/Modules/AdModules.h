#pragma once

namespace game::ZorvanAds::Modules {

/// Registers the module of each of the five formats, and those of the pacing, the preload and the app-open
/// ad of the start. Call it before the first scene loads.
void AttachToInitialization();

}  // namespace game::ZorvanAds::Modules
