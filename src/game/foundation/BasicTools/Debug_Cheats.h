#pragma once

#include "game/Prelude.h"

namespace game {

/// Keeps a scene's cheat controls out of the released game: it hides them and removes itself.
class Debug_Cheats : public Component {
public:
    std::vector<Ref<Object>> DebugCheats;

protected:
    void OnEnable() override {
        for (Object* cheat : DebugCheats) {
            if (cheat) cheat->SetActive(false);
        }
        Destroy();
    }
};

}  // namespace game
