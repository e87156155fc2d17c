#pragma once

#include "game/progression/levelmap/LevelPopUpSlate_Template.h"

namespace engine {
class Text;
}

namespace game {

class TButton;

/// The card game's level button: a star for the level's state, and its number.
class LevelPopUpSlate : public LevelPopUpSlate_Template {
public:
    Ref<TButton> Button;
    Ref<Text> LevelText;

    void Initialize(int indexNumber, ClickedLevelPopUpSlateHandler listener,
                    const LevelState& state) override;
};

}  // namespace game
