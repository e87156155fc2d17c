#pragma once

#include "game/progression/GameFlow/GameFlow_Template.h"

namespace game {

/// For the buttons that lead to the ad test scene and back.
class AdTesterMenuButton : public Component {
public:
    static constexpr const char* kScene = "AdmobTestScene";

    void GoToAdTestScene() {
        if (auto* flow = GameFlow_Template::i()) flow->ChangeScene(kScene, LoadingMode::ASync);
    }
    void BackToMenu() {
        if (auto* flow = GameFlow_Template::i()) flow->ChangeScene(flow->menuSceneName(), LoadingMode::ASync);
    }
};

}  // namespace game
