/*
 * Shows one reward in two steps: Initialize stores it and fills in the icon, colour and normal
 * amount while the slate is transparent, then ActivateSlate chooses the coin look or the ordinary
 * one and makes it visible. The second step reads the reward stored by the first, so it must come
 * later. A looping shine can run beside this until the slate is disabled.
 */
#include "game/economy/roulette/PopUpReward_Slate.h"

#include "game/foundation/ImageDictionary/ImageDictionary.h"
#include "game/foundation/core/Trace.h"

namespace game {

void PopUpReward_Slate::Initialize(const RewardData& data) {
    myCG->Alpha = 0;
    NormalReward->SetActive(false);
    MoneyReward->SetActive(false);
    myData = data;
    const Sprite icon = ImageDictionary::GetImage(data.Sprite_Key);
    if (!icon) {
        Trace::LogError("PopUpReward_Slate: Cannot Find Sprite for Reward: " + data.Sprite_Key);
        return Owner().SetActive(false);
    }
    myRewardImage->Picture = myRewardImage_Shine->Picture = icon;
    myAmountText->Tint = ImageDictionary::GetColor(data.AmountColor_Key);
    ShowAmount(data.Amount);
    myRewardImage->Owner().SetActive(!data.HasShineAnim);
    myRewardImage_Shine->Owner().SetActive(data.HasShineAnim);
    // A slate initialized again while its shine still runs keeps that loop, so two never drive the
    // same animation.
    if (data.HasShineAnim && !shine_.Running()) shine_ = StartRoutine(ShineLoop());
    amountBackImage->Owner().SetActive(data.Amount > 0);
}

void PopUpReward_Slate::ActivateSlate(bool VideoAd_watched) {
    (myData.Sprite_Key == "Coins_Reward" ? MoneyReward : NormalReward)->SetActive(true);
    myCG->Alpha = 1;
    const int amount = VideoAd_watched ? myData.VideoRewarded_Amount : myData.Amount;
    ShowAmount(amount);
    amountBackImage->Owner().SetActive(amount > 0);
}

void PopUpReward_Slate::ShowAmount(int amount) {
    // Both looks get the text, because Initialize calls this before ActivateSlate has chosen one.
    myAmountText->Content = myMoneyAmountText->Content = (myData.HasPlus ? "+" : "") + std::to_string(amount);
}

Routine PopUpReward_Slate::ShineLoop() {
    while (true) {
        co_await Blend(ShineAnim.Duration, [this](float progress) { ShineAnim.Show(progress); });
        co_await Seconds(ShineDelay);
    }
}

}  // namespace game
