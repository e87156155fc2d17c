/*
 * Adds motion to the base pop-up. Opening fills the panel through the base, then starts the enter
 * animation and a routine that shakes the play button. Closing plays the exit animation first and
 * leaves the base's clean-up to its callback.
 */
#include "game/progression/levelmap/PopUpPanel_MenuLevel.h"

#include "engine/animation/Animator.h"
#include "engine/core/Random.h"
#include "game/presentation/TavloLocalization/LocalizationText.h"
#include "game/toolkit/ui/Template_Animation_UIPanel.h"

namespace game {
namespace {

constexpr float kShakeSpeed = 2;
constexpr float kFirstShakeSeconds = 2;
constexpr float kMinShakeGap = 3, kMaxShakeGap = 5;

}  // namespace

void PopUpPanel_MenuLevel::ActivatePopUp(int TileNumber, const std::vector<int>& levels,
                                         const LevelStates& states, UnlockLevelModeEnum mode) {
    PopUpPanel_MenuLevel_Template::ActivatePopUp(TileNumber, levels, states, mode);
    myAnimator->StartEnterAnimation();
    RestartRoutine(shaker_, Shake());
}

void PopUpPanel_MenuLevel::DeactivatePopUp() {
    // Ends the shaking, whose loop has no exit of its own.
    StopAllRoutines();
    // The base hides the panel, so it must wait for this callback or the exit animation would not
    // be seen.
    myAnimator->StartExitAnimation(
        WhileAlive(this, [this] { PopUpPanel_MenuLevel_Template::DeactivatePopUp(); }));
}

void PopUpPanel_MenuLevel::Select(int index) {
    PopUpPanel_MenuLevel_Template::Select(index);
    // The text shows the level's id, not its position in the tile.
    SelectedLevelText->Translate(DeviceLanguage::Unknown, {std::to_string(Levels_Current[index])});
}

Routine PopUpPanel_MenuLevel::Shake() {
    PlayButtonAnimator->Speed = kShakeSpeed;
    co_await Seconds(kFirstShakeSeconds);
    while (true) {
        PlayButtonAnimator->Play("shake");
        co_await Seconds(Random::Range(kMinShakeGap, kMaxShakeGap));
    }
}

}  // namespace game
