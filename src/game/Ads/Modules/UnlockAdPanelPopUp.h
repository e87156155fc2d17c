#pragma once

#include "game/toolkit/PopUps/AdvancedPopUp.h"

namespace game {

class RewardPanel;
class Template_Animation_UIPanel;

/// Offers the rewarded ad that unlocks hint and undo for the rest of the level.
class UnlockAdPanelPopUp : public AdvancedPopUp {
public:
    static constexpr const char* kAlias = "UnlockAdPanelPopUp";

    /// Raised when the pop-up starts to close, with whether the ad was watched.
    static inline Signal<bool> OnCloseClicked;
    /// The same once it has left. Emptied then, and at every opening.
    static inline Signal<bool> OnClose;

    Ref<Template_Animation_UIPanel> UIAnimPanel;
    Ref<RewardPanel> rewardPanel;

    /// The offer takes presses.
    bool Active() const;
    void SetActive(bool active);

    void InitializePopUp() override;
    void ClosePopUp() override;
    void RewardPanelInteracted(int amount, bool ad);

private:
    bool adShown = false;
    bool closing_ = false;
};

}  // namespace game
