#pragma once

#include "game/table/popups/LevelSummary.h"

namespace game {

/// Covers the table when the player leaves the app during a level, until they choose to play on.
class PausePanel : public Component, public LevelSummary {
public:
    /// While set, the table takes no input.
    static inline bool isPausePanelActive = false;
    /// While set, the back key resumes instead of leading towards quitting.
    static inline bool IsPause = false;

    /// The child "Panel", unless set.
    Ref<Object> MainPausePanel;
    /// With true on pausing, and with false when the panel has gone.
    Signal<bool> OnPause;

    void Pause();
    /// The panel goes at once, or within half a second when an interstitial is due.
    void UnPause();
    void UpdateUI();

protected:
    void OnCreate() override;
    void OnDisable() override;
    void OnAppFocus(bool focused) override;

private:
    void BackPressed(bool popUpOpen);
    Routine FinishAfterInterstitial();
    void Finish();

    RoutineHandle finishing_;
};

}  // namespace game
