/*
 * Dresses a pooled or fresh button for one level by choosing the star picture, the clickability
 * and the number from the level's state.
 */
#include "game/progression/levelmap/LevelPopUpSlate.h"

#include "engine/ui/Text.h"
#include "game/toolkit/ui/TButton.h"

namespace game {

void LevelPopUpSlate::Initialize(int indexNumber, ClickedLevelPopUpSlateHandler listener,
                                 const LevelState& state) {
    LevelPopUpSlate_Template::Initialize(indexNumber, std::move(listener), state);
    switch (state.State) {
        case LevelStateEnum::Locked: ButtonImage->Picture = StarLockedImg; break;
        case LevelStateEnum::Unlocked: ButtonImage->Picture = StarUnlockedImg; break;
        case LevelStateEnum::Beated: ButtonImage->Picture = StarBeatedImg; break;
    }
    // Beated levels stay clickable, so they can be chosen again; only Locked ones are not.
    Button->SetInteractable(state.State != LevelStateEnum::Locked);
    LevelText->Content = std::to_string(state.Level_ID);
}

}  // namespace game
