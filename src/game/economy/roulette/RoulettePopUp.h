#pragma once

#include "game/economy/roulette/RewardData.h"
#include "game/toolkit/PopUps/AdvancedPopUp.h"

namespace engine {
class Animator;
}

namespace game {

class FadePopUp;
class RewardPanel;
class Roulette;
class Roulette_Loot;

/// One free spin of the wheel. A loot that an ad can raise is offered first; every loot ends in the chest,
/// and the pop-up closes after that.
class RoulettePopUp : public AdvancedPopUp {
public:
    static constexpr const char* kAlias = "RoulettePopUp";

    /// Runs when the pop-up closes, while it is transparent.
    static inline Action DoOnClose;

    Ref<Roulette> _roulette;
    Ref<game::RewardPanel> RewardPanel;
    Ref<FadePopUp> _fadePopUp;
    /// Has the bools "Open", "Spin", "SpinButton" and "RewardPanel".
    Ref<Animator> MainAnimator;
    /// The pop-up may be closed. Off from the spin to the claim, so that no prize is lost.
    bool Clickable = false;

    void InitializePopUp() override;
    void ClosePopUp() override;

    /// Starts the opening's one spin, or brakes it.
    void Spin();
    void ShowRewardButtons(float result, const Roulette_Loot& data, int rouletteID);
    void AfterRewardPanel(const Roulette_Loot& data, bool WasRewarded);
    /// Credits the loot and shows it in the chest.
    void ClaimReward(const Roulette_Loot& data, bool WasRewarded);

protected:
    void OnEnable() override;
    void OnDisable() override;
    /// A prize that is still on offer is paid at its normal amount.
    void OnAppQuit() override;

private:
    void OnChestClosed_Listener();
    void FinishClosing();

    bool spinLeft_ = false;
    /// The prize that has been shown but not yet claimed.
    std::optional<RewardData> offered_;
};

}  // namespace game
