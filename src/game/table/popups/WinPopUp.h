#pragma once

#include "game/table/popups/LevelSummary.h"
#include "game/table/popups/TablePopUp.h"

namespace game {

class LevelSession;
class NewPopUpWin_AutoContinue;

/// Sums up a won level and leads on.
class WinPopUp : public TablePopUp, public LevelSummary {
public:
    static constexpr const char* kAlias = "WinPopUp";

    /// What the summary says: seconds played, and moves made.
    static inline int Time = 0, Moves = 0;
    /// With `Selected`, after and before the exit animation.
    static inline Signal<bool> OnClose, OnCloseClicked;

    Ref<NewPopUpWin_AutoContinue> AutoContinue;
    /// True to play on as before, false to choose the next game's draw mode and difficulty.
    bool Selected = true;

    /// Sets `Time` and `Moves`; to 0 for a session or a tableau that is missing.
    static void TakeSummary(const LevelSession* session);
    // Of the profile's choices, translated.
    static std::string DrawMode_String();
    static std::string DiffMode_String();
    static std::string Time_String();
    /// Seconds until the pop-up continues by itself; 0 or less for never.
    static int autoContinueTime();

    void PlayClick() { Choose(Selected, true); }
    void ConfigureGame() { Choose(Selected, false); }
    void ShareButton();

private:
    void Opening() override;
    void Closing() override { OnCloseClicked.Raise(Selected); }
    void Closed() override { OnClose.Raise(Selected); }
};

}  // namespace game
