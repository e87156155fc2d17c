#pragma once

#include "game/progression/levelmap/LevelsMenuManager_Template.h"

namespace game {

/// The card game's map manager, which takes the generated states as they are.
class LevelsMenuManager : public LevelsMenuManager_Template {
public:
    void BackToMenu() override;
    void LoadQuestUIScene();

protected:
    TileStates PostGenerateDictionary(TileStates fullDictionary) override { return fullDictionary; }
    TileState PostGenerateTileState(TileState tileState, int, const TileStates&) override {
        return tileState;
    }
    LevelState PostGenerateLevelState(LevelState levelState, int, int, const TileStates&) override {
        return levelState;
    }
    void TileLockedClicked(int) override {}
};

}  // namespace game
