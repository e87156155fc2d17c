#pragma once

#include "game/progression/GameFlow/GameFlowInitializers.h"

namespace game {

/// The splash, the loading screen and the menu. They live in their scenes and need no start.
class BasicSceneesInitializer : public ZorvanInitializer {
public:
    static constexpr const char* Name = "Basic Scenes";

    ZorvanLinker Link() const override {
        return ZorvanLinker::NeverStarted(
            Name, "Z_BS", {GameFlowInitializer_ProfileLoad::Name, GameFlowInitializer_StartGame::Name});
    }
    void Initialize(const ZorvanInitParameters& parameters) override { Call(parameters.Callback); }
};

}  // namespace game
