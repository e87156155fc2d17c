#pragma once

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "game/economy/roulette/RewardData.h"
#include "game/economy/roulette/ShineAnimation.h"

namespace game {

/// One reward of a chest: its icon and amount.
class PopUpReward_Slate : public Component {
public:
    Ref<Image> myRewardImage, myRewardImage_Shine;
    /// Its object is hidden for a reward without an amount.
    Ref<Image> amountBackImage;
    Ref<Text> myAmountText, myMoneyAmountText;
    Ref<CanvasGroup> myCG;
    /// The looks of coins and of everything else.
    Ref<Object> NormalReward, MoneyReward;
    ShineAnimation ShineAnim;
    /// Seconds between two passes of the shine.
    float ShineDelay = 2;

    /// Readies the slate, still transparent. Without an icon for the reward it deactivates itself.
    void Initialize(const RewardData& data);
    void ActivateSlate(bool VideoAd_watched);

protected:
    void OnDisable() override { shine_.Stop(); }

private:
    void ShowAmount(int amount);
    Routine ShineLoop();

    RewardData myData;
    RoutineHandle shine_;
};

}  // namespace game
