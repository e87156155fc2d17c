#pragma once

#include "game/Klondike/KlondikeEnums.h"
#include "game/table/popups/TablePopUp.h"

namespace game {

class SwitchPopUp;

/// Lets the player choose the draw mode and the difficulty. Only playing writes them into the profile.
class StartGamePopUp : public TablePopUp {
public:
    static constexpr const char* kAlias = "StartGamePopUp";

    /// Whether the next showing has its close control.
    static inline bool CloseButtonActive = true;
    /// With `Play`, after and before the exit animation. Emptied by that and by every showing, so subscribe
    /// after showing.
    static inline Signal<bool> OnClose, OnCloseBeforeAnim;

    /// With the options "DrawOne" and "DrawThree", and "Easy", "Medium" and "Hard".
    Ref<SwitchPopUp> GameModeSwitch, DifficultySwitch;
    Ref<Object> closeBtn;
    bool Play = false;

    void Start_Button();
    void CloseClick() { Choose(Play, false); }
    void GameMode_Listener(const std::string& key);
    void Diff_Listener(const std::string& key);

protected:
    void OnDisable() override;

private:
    void Opening() override;
    void Closing() override;
    void Closed() override { OnClose.RaiseAndClear(Play); }
    void CommitValues() const;

    DrawModeEnum currentDrawMode = DrawModeEnum::One;
    DifficultyEnum currentDiff = DifficultyEnum::Easy;
};

}  // namespace game
