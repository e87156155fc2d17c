#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/economy/roulette/RewardData.h"

namespace game {

class TButton;
namespace ZorvanAds {
class Ad_Video_Rewarded;
}

/// An offer: take the normal amount, or watch a rewarded ad for a larger one. Each `Initialize` is answered
/// at most once. Its object must stay active until then.
class RewardPanel : public Component {
public:
    using Answer = std::function<void(int amount, bool watched)>;
    using RecordAnswer = std::function<void(const RewardData& data, bool watched)>;

    // Every part is optional.
    Ref<TButton> RewardedButton, NormalButton, BackPopUpButton;
    std::vector<Ref<TButton>> ExtraInteractableButtons;
    Ref<Text> RewardAmountText, NormalAmountText;
    Ref<Image> CurrencyImage_Normal, CurrencyImage_Rewarded;
    /// The normal button's looks when it gives something, and when it does not.
    Ref<Object> Normal_Claim_GO, Normal_Continue_GO;
    /// Painted in the two greys while the ad loads.
    std::vector<Ref<Graphic>> UI_To_greyout, UI_To_greyout_dark;
    Color GreyColor, GreyColor_Dark;
    Ref<Object> UILoadingGO, UINotLoading;

    std::string RewardAlias = "default";
    std::string Analytics_Origin = "Chest";
    /// Off, both buttons do nothing.
    bool Active = true;

    Signal<> OnRewardedClicked, OnNormalClicked;
    /// No ad can be shown. The buttons work again by then.
    Signal<> OnVideoError;
    Signal<> UI_Loading, UI_NotLoading;

    /// Offers both amounts of the record; when an ad would not raise it, its amount for the ad alone.
    void Initialize(const RewardData& data, RecordAnswer callback, std::string analyticsOrigin,
                    const Sprite& CurrencySprite);
    /// The normal button gives 0.
    void Initialize(int rewardAmount, Answer callback, std::string analyticsOrigin,
                    const Sprite& CurrencySprite);
    void Initialize(int normalAmount, int rewardAmount, Answer callback, std::string analyticsOrigin,
                    const Sprite& CurrencySprite);

    void RewardButtonClicked();
    void NormalClicked();
    void ClosePanel(int amount, bool wasRewarded);
    /// Stops listening to the ad, and waiting for it.
    void UnSubscribe();

    /// From the request to show the ad until its failure, its close without a reward, or the answer. An owner
    /// that closed meanwhile would let the player watch for nothing.
    bool AdUnderWay() const { return adUnderWay_; }
    bool interactable() const { return _interactable; }
    /// Offline, the buttons stay interactable.
    void SetInteractable(bool active);
    void Update_Mil_Text(int rewardAmount, int normalAmount);

protected:
    void OnDisable() override;

private:
    void Offer(std::optional<int> normalAmount, int rewardAmount, Answer callback, std::string origin,
               const Sprite& currency);
    void BindToAd();
    bool TakesPresses() const;
    Routine ShowOnceLoaded();
    void ShowAd();
    void VideoError();
    void AdClosed_Listener();
    void Rewarded_Listener();
    void Set_UI_Loading_Listener();
    void Set_UI_NotLoading_Listener();
    void GreyOut(const std::vector<Ref<Graphic>>& graphics, Color grey);

    Ref<ZorvanAds::Ad_Video_Rewarded> myRewarded;
    Answer _callback;
    int _myReward = 0, _myNormalAmount = 0;
    bool _interactable = true;
    bool userRewarded = false;
    bool adUnderWay_ = false;
    /// Of the graphics that are grey now.
    std::vector<std::pair<Ref<Graphic>, Color>> oldColors;
    RoutineHandle wait_;
};

}  // namespace game
