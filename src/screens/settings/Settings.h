#pragma once

namespace screens {

/// The two settings screens, of which "SettingsPopUp" ships; "SettingsPanel" is the other.
void RegisterSettings();

}  // namespace screens
