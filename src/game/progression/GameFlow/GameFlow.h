#pragma once

#include "game/foundation/core/Profile.h"
#include "game/progression/GameFlow/GameFlow_Template.h"
#include "game/progression/GameFlow/LevelSession.h"

namespace game {

/// The card game's flow controller: its scene names and its migrations.
class GameFlow : public GameFlow_Template {
public:
    static constexpr const char* GameBehaviour_ResLocation = "GameBehaviour";

    std::string splashSceneName() const override { return "Splash"; }
    std::string menuSceneName() const override { return "Menu"; }
    std::string loadingSceneName() const override { return "LoadingScene"; }
    std::string levelsMenuSceneName() const override { return "LevelsMenu"; }
    std::string IAPMarketScene() const override { return "IAPMarket"; }
    std::string gameSceneName() const override { return "Game"; }
    std::string GameBehaviour_ResourcesLocation() const override { return GameBehaviour_ResLocation; }

    void ThisInstanceIsTest() override;
    /// Wins of the levels 1 to 10 at spaced times in the past, and then of level 7 again.
    static std::vector<LevelProfile> GenerateDefaultLevelProfile_ForTesting();

private:
    void AdaptGame(int version) override;
};

}  // namespace game
