#pragma once

namespace game {

class EuUserCheck {
public:
    /// Asks the Android side anew at every call. When that fails, the player counts as in the EU.
    static bool isEuUser();
};

}  // namespace game
