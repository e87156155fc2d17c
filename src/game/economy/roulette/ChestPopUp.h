#pragma once

#include "game/economy/roulette/RewardData.h"
#include "game/economy/roulette/ShineAnimation.h"
#include "game/toolkit/PopUps/AdvancedPopUp.h"

namespace engine {
class Animator;
}  // namespace engine

namespace game {

class LocalizationText;
class PopUpReward_Slate;
class RewardPanel;
class TButton;

/// How the next chest looks and behaves.
struct ChestOptions {
    std::string Title_Key;
    /// In the image dictionary, where the open chest has the same key with "_Open".
    std::string Image_Key;
    /// The scene fades out before the chest, and in again after it.
    bool FullScreen = false;
    /// It opens without a press. A rewarded chest never does.
    bool Instant = false;
    /// It is shown at once.
    bool LaunchPopUp = true;
    /// Off, crediting is left to the caller.
    bool GiveCurrencyToPlayer = true;
    /// The back key does nothing while it is open.
    bool HandleAndroidBack = false;
};

/// A chest that opens and shows up to five rewards. Its animator's events lead it from the opening to the
/// close, which fires `GEvent_ChestPopUp_Closed`.
class ChestPopUp : public AdvancedPopUp {
public:
    using Slates = std::vector<Ref<PopUpReward_Slate>>;

    static constexpr const char* CHEST_ADV_POPUP = "ChestPopUp";
    static constexpr const char* REWARD_TITLE_KEY_STARTER_KIT = "<STARTERKIT>";
    static constexpr const char* REWARD_TITLE_KEY_BEES = "<LADYBUGS>";
    static constexpr const char* REWARD_TITLE_KEY_MARKET = "<THANKYOU>";
    static constexpr const char* REWARD_TITLE_DAILY_GIFT = "<DAILYGIFT>";
    static constexpr const char* REWARD_IMAGE_KEY_NORMAL = "Normal_Chest";
    static constexpr const char* REWARD_IMAGE_KEY_BEES = "Bees_Chest";

    /// Credits the normal amounts now, and sets up one showing of them.
    static void SetChest_Normal(std::vector<RewardData> data, ChestOptions options);
    /// Sets up a chest that first offers an ad for the larger amount, and credits after the answer.
    static void SetChest_Rewarded(RewardData data, ChestOptions options, std::string rewardAnalyticsType);

    /// Seconds for which the open chest stays.
    float WaitAfterOpened = 4;
    Ref<RewardPanel> myRewardPanel;
    Ref<TButton> _reclaimButton;
    Ref<LocalizationText> _title;
    Ref<Image> OpenChestImage;
    /// Has the bools "Open", "Instant", "Claim" and "Rewarded".
    Ref<Animator> MainAnimator;
    /// The images of the chest's two shines show the closed chest.
    ShineAnimation TopShineAnim, ChestShineAnim, ButtonShineAnim, FinalChestShineAnim;
    /// By the number of rewards. `Q2v_Slates` is for two of which the first is coins.
    Slates Q1_Slates, Q2_Slates, Q2v_Slates, Q3_Slates, Q4_Slates, Q5_Slates;
    /// The player may open the chest.
    bool Clickable = false;

    void InitializePopUp() override;
    void ClosePopUp() override;
    void OpenChest();
    /// Lets the open chest leave.
    void Dismiss();
    void After_RewardPanel(int amount, bool wasRewarded);

    void ANIMATOR_SETCLICKABLE() { Clickable = true; }
    void ANIMATOR_PlayTopShine() { PlayShineAnim(TopShineAnim); }
    void ANIMATOR_PlayChestShine() { PlayShineAnim(ChestShineAnim); }
    void ANIMATOR_PlayButtonShine() { PlayShineAnim(ButtonShineAnim); }
    void ANIMATOR_ShowRewards();
    void ANIMATOR_PlaySound();
    void ANIMATOR_Rewards_Opened();
    void Animator_ShowFinalChestAnimation();
    void ANIMATOR_CLOSEPOPUP() { ClosePopUp(); }

    /// `anim` is one of the four above. While it is playing already, only calls back.
    void PlayShineAnim(const ShineAnimation& anim, Action callback = {});
    void ResetShineAnim(const ShineAnimation& anim) { anim.Show(0); }
    void DisableAllSlates();

protected:
    void OnEnable() override;

private:
    void EnterBehindCurtain();
    void ShowTitle();
    // Each answers whether there is something to show.
    bool ShowChest();
    bool PrepareSingleReward();
    bool PrepareRewardList();
    const Slates& SlatesFor(std::size_t count, bool withCoins) const;
    void Prepare(PopUpReward_Slate& slate, const RewardData& reward);
    void DismissLater();
    void FinishClosing();
    Routine Shine(const ShineAnimation* anim, Action callback);

    static inline ChestOptions options_;
    /// At most one of the two is set.
    static inline std::optional<std::vector<RewardData>> RewardsData;
    static inline std::optional<RewardData> SingleRewardData_Rewarded;
    static inline std::string RewardAnalyticsType;

    bool rewardWatched = false;
    bool closing_ = false;
    Signal<bool> OnShowRewards;
    std::vector<const ShineAnimation*> shinePlaying;
};

}  // namespace game
