#pragma once

namespace game {

class EuUserCheck {
public:
    /// For a developer who wants every player taken for one in the EU; nothing reads it.
    static constexpr bool DEBUG_IsEu = true;

    /// Asks the Android side anew at every call. When that fails, the player counts as in the EU.
    static bool isEuUser();
};

}  // namespace game
