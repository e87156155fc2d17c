#pragma once

namespace screens {

/// The shop pop-up and its slates.
void RegisterShop();

}  // namespace screens
