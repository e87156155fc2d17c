#pragma once

#include "engine/scene/Object.h"
#include "engine/ui/Image.h"
#include "game/progression/levelmap/TileState.h"

namespace game {

/// One level's button in the level pop-up.
class LevelPopUpSlate_Template : public Component {
public:
    using ClickedLevelPopUpSlateHandler = std::function<void(int index)>;

    /// Shown while the level is selected.
    Ref<Object> SelectedEffect;
    Ref<Image> ButtonImage;
    Sprite StarLockedImg, StarUnlockedImg, StarBeatedImg;
    /// The level's position in its tile, from 0.
    int IndexNumber = -1;

    /// `listener` replaces that of the button's last use.
    virtual void Initialize(int indexNumber, ClickedLevelPopUpSlateHandler listener, const LevelState&) {
        IndexNumber = indexNumber;
        onClick_ = std::move(listener);
    }
    virtual void Clicked() { Call(onClick_, IndexNumber); }
    /// Answers `IndexNumber`.
    virtual int Select() {
        SelectedEffect->SetActive(true);
        return IndexNumber;
    }
    virtual void Deselect() { SelectedEffect->SetActive(false); }

private:
    ClickedLevelPopUpSlateHandler onClick_;
};

}  // namespace game
