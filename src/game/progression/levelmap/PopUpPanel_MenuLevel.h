#pragma once

#include "game/progression/levelmap/PopUpPanel_MenuLevel_Template.h"

namespace engine {
class Animator;
}

namespace game {

class LocalizationText;
class Template_Animation_UIPanel;

/// The card game's level pop-up. It enters and leaves with an animation, names the selected level, and shakes
/// its play button now and then.
class PopUpPanel_MenuLevel : public PopUpPanel_MenuLevel_Template {
public:
    Ref<Template_Animation_UIPanel> myAnimator;
    /// With the state "shake".
    Ref<Animator> PlayButtonAnimator;
    /// Its text takes the level's id as its argument.
    Ref<LocalizationText> SelectedLevelText;

    void ActivatePopUp(int TileNumber, const std::vector<int>& levels, const LevelStates& states,
                       UnlockLevelModeEnum mode) override;
    void DeactivatePopUp() override;

protected:
    void Select(int index) override;
    void ClickedALockedButton(int) override {}

private:
    Routine Shake();

    RoutineHandle shaker_;
};

}  // namespace game
