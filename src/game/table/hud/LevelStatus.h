#pragma once

#include "game/Prelude.h"

namespace game {

class LocalizationText;

/// Keeps the level's number and the count of moves in the labels of both HUD layouts, the hidden one too, so
/// that a turn of the screen shows the same. Before the deal it names the level that is about to be dealt;
/// once the level has ended the labels hold their last values.
class LevelStatus : public Component {
public:
    std::vector<Ref<LocalizationText>> LevelTexts, MovesTexts;

protected:
    void OnUpdate() override;

private:
    void ShowLevel(int levelID);
    void ShowMoves(int moves);

    std::optional<int> shownLevel_, shownMoves_;
};

}  // namespace game
