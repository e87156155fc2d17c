#pragma once

namespace screens {

/// The coin flight's overlay and its coin.
void RegisterCoins();

}  // namespace screens
