#pragma once

#include "game/Prelude.h"

namespace game {

class LocalizationText;

/// Keeps the level's number and the count of moves in their labels. They hold their last values once the
/// level has ended.
class LevelStatus : public Component {
public:
    Ref<LocalizationText> LevelText, MovesText;

protected:
    void OnUpdate() override;

private:
    void ShowLevel(int levelID);

    std::optional<int> shownLevel_;
};

}  // namespace game
