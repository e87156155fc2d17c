#pragma once

namespace screens {

/// The pop-up "BGSelectorPopUp" and its buttons.
void RegisterBackgroundSelector();

}  // namespace screens
