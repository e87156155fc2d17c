#pragma once

#include "game/foundation/core/Singleton.h"
#include "game/progression/levelmap/TileState.h"

namespace engine {
class Text;
}

namespace game {

class LevelPopUpSlate_Template;

/// The level pop-up: a tile's levels, one of them selected, and a button that plays it. It is a panel of the
/// map's scene, and does not count as an open pop-up for the back key.
class PopUpPanel_MenuLevel_Template : public Component, public Instance<PopUpPanel_MenuLevel_Template> {
public:
    /// Shows the tile's number.
    Ref<Text> LevelNumberText;
    /// Active exactly while the pop-up is open; not this component's own object.
    Ref<Object> MainPopUpPanel;
    Ref<Object> LevelsParent;
    /// The name of the template that level buttons are made from.
    std::string LevelButtonTemplate;

    int TileNumber_Current = -1;
    /// The tile's level ids, in the order of the level table.
    std::vector<int> Levels_Current;
    /// A position in `Levels_Current`, or -1.
    int Selected_Index = -1;
    UnlockLevelModeEnum Mode = UnlockLevelModeEnum::NextLevel;

    /// Also while it closes.
    bool isActive() const { return MainPopUpPanel->ActiveSelf(); }

    /// A level that `states` lacks counts as locked.
    virtual void ActivatePopUp(int TileNumber, const std::vector<int>& levels, const LevelStates& states,
                               UnlockLevelModeEnum mode);
    virtual void DeactivatePopUp();
    virtual void SelectButtonListener(int index);
    /// Starts the selected level, once for each opening.
    virtual void Play();

protected:
    void OnCreate() override { ClaimInstance(this); }

    virtual void SpawnLevels(const LevelStates& states);
    /// A click on a level that may not be selected.
    virtual void ClickedALockedButton(int index) = 0;
    virtual void Select(int index);
    virtual void Deselect_All();
    virtual void Deactivate_All();

private:
    int LevelCount() const { return static_cast<int>(Levels_Current.size()); }
    int PositionAfterLastWin() const;

    /// A pool that only grows.
    std::vector<Ref<LevelPopUpSlate_Template>> buttons_;
    /// By position.
    std::vector<bool> selectable_;
    bool levelStarted_ = false;
};

}  // namespace game
