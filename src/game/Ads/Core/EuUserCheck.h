#pragma once

namespace game {

class EuUserCheck {
public:
    /// Asks the Android side anew at every call. Throws `platform::BridgeError` when that fails.
    static bool isEuUser();
};

}  // namespace game
