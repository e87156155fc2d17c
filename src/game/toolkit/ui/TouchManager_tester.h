#pragma once

#include "game/Prelude.h"

namespace game {

/// Writes every event of the `TouchManager` to the engine's log, for tuning.
class TouchManager_tester : public Component {
protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace game
