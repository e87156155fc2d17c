/*
 * Runs one offer from Initialize to its answer. Each Initialize overload ends in Offer, which
 * binds the panel to the ad of RewardAlias, sets the texts and keeps the callback. A press on the
 * reward button shows the ad at once, or starts a routine that waits a limited time for it to
 * load; the earned reward, or a press on the normal button, leads to ClosePanel, which answers.
 * The listeners stay attached to the ad only between BindToAd and UnSubscribe, and adUnderWay_ and
 * userRewarded decide whether a press still counts.
 */
#include "game/Ads/Modules/RewardPanel.h"

#include "game/Ads/Core/AdManager.h"
#include "game/Ads/Modules/Ad_Video_Rewarded.h"
#include "game/Ads/Modules/RewardPanelEvents.h"
#include "game/foundation/core/Profile.h"
#include "game/foundation/core/Trace.h"
#include "game/toolkit/ui/TButton.h"
#include "platform/Device.h"

namespace game {
namespace {

constexpr float kLongestLoadWait = 4;

bool Online() {
    return platform::Get<platform::Device>().InternetReachable();
}

// Either object may be missing; the other one is still switched.
void ShowEither(Object* first, Object* second, bool showFirst) {
    if (first) first->SetActive(showFirst);
    if (second) second->SetActive(!showFirst);
}

template <class Event>
void Announce(std::string description, const std::string& origin) {
    Event event;
    event.Description = std::move(description);
    event.origin = origin;
    event.levelID = Profile::TotalLevelID();
    event.FireEvent();
}

}  // namespace

void RewardPanel::Initialize(const RewardData& data, RecordAnswer callback, std::string analyticsOrigin,
                             const Sprite& CurrencySprite) {
    // The record's own callback wants the record and not an amount, so the amount that ClosePanel
    // passes is dropped here and the captured copy of the record is handed back.
    const Answer answer = [data, callback](int, bool watched) { Call(callback, data, watched); };
    if (data.HasRewarded()) {
        Initialize(data.Amount, data.VideoRewarded_Amount, answer, std::move(analyticsOrigin),
                   CurrencySprite);
    } else {
        Initialize(data.Amount, answer, std::move(analyticsOrigin), CurrencySprite);
    }
}

void RewardPanel::Initialize(int rewardAmount, Answer callback, std::string analyticsOrigin,
                             const Sprite& CurrencySprite) {
    Offer(std::nullopt, rewardAmount, std::move(callback), std::move(analyticsOrigin), CurrencySprite);
}

void RewardPanel::Initialize(int normalAmount, int rewardAmount, Answer callback, std::string analyticsOrigin,
                             const Sprite& CurrencySprite) {
    Offer(normalAmount, rewardAmount, std::move(callback), std::move(analyticsOrigin), CurrencySprite);
}

// userRewarded must be cleared here, or TakesPresses would refuse the new offer after an earlier
// one was rewarded. An absent normal amount differs from 0: it selects the continue look, while a
// press on the normal button gives 0 in both cases.
void RewardPanel::Offer(std::optional<int> normalAmount, int rewardAmount, Answer callback,
                        std::string origin, const Sprite& currency) {
    Analytics_Origin = std::move(origin);
    userRewarded = false;
    BindToAd();

    ShowEither(Normal_Claim_GO, Normal_Continue_GO, normalAmount.has_value());
    _myReward = rewardAmount;
    _myNormalAmount = normalAmount.value_or(0);
    Update_Mil_Text(rewardAmount, normalAmount.value_or(rewardAmount));
    _callback = std::move(callback);
    for (Image* image : {CurrencyImage_Normal, CurrencyImage_Rewarded}) {
        // An empty sprite leaves the picture that the image already has.
        if (image && currency) image->Picture = currency;
    }
    Announce<GEvent_RewardedOptionGaveToPlayer>("RP: Player saw the option for a rewarded", Analytics_Origin);
}

void RewardPanel::BindToAd() {
    // Drops the previous ad first, so that a second Initialize does not attach the same listeners
    // twice.
    UnSubscribe();
    myRewarded = AdManager::GetRewarded(RewardAlias);
    if (myRewarded) {
        // Asks for the ad as soon as the offer appears, so that it may be ready by the time of the
        // press.
        myRewarded->LoadAd(false);
        myRewarded->OnRewardedStoppedLoading.Add(this, &RewardPanel::Set_UI_NotLoading_Listener);
        myRewarded->OnRewardedClosed.Add(this, &RewardPanel::AdClosed_Listener);
        myRewarded->OnRewardedUserEarnedReward.Add(this, &RewardPanel::Rewarded_Listener);
        myRewarded->OnRewardedFailedToShow.Add(this, &RewardPanel::VideoError);
    }
    // Runs without an ad too, so that each offer starts with its normal colors and buttons.
    Set_UI_NotLoading_Listener();
}

void RewardPanel::UnSubscribe() {
    // The waiting routine reads myRewarded, so it has to stop before the pointer is cleared below.
    wait_.Stop();
    adUnderWay_ = false;
    if (!myRewarded) return;
    myRewarded->OnRewardedStartedLoading.RemoveAll(this);
    myRewarded->OnRewardedStoppedLoading.RemoveAll(this);
    myRewarded->OnRewardedClosed.RemoveAll(this);
    myRewarded->OnRewardedUserEarnedReward.RemoveAll(this);
    myRewarded->OnRewardedFailedToShow.RemoveAll(this);
    myRewarded = nullptr;
}

void RewardPanel::OnDisable() {
    Set_UI_NotLoading_Listener();
    UnSubscribe();
}

bool RewardPanel::TakesPresses() const {
    // Once the ad is on its way, or the answer given, the choice is made.
    return Active && !adUnderWay_ && !userRewarded && _callback;
}

void RewardPanel::RewardButtonClicked() {
    if (!TakesPresses()) return;
    // No ad is known under the alias, which counts as a failure to show one.
    if (!myRewarded) return VideoError();
    // Waiting does not set adUnderWay_, so a second press can get this far, for example offline,
    // where the buttons stay interactable. Its wait replaces the earlier one.
    wait_.Stop();
    // Listened to only from the first press on, so that the load begun in BindToAd does not grey
    // the panel. Later presses come through here again, hence AddUnique.
    myRewarded->OnRewardedStartedLoading.AddUnique(this, &RewardPanel::Set_UI_Loading_Listener);
    SetInteractable(false);
    Trace::LogFormat("RewardPanel_Wait: Response is {0}", NameOf(myRewarded->LoadAd(false)));
    // This exit and the one for a missing ad come before OnRewardedClicked, which is therefore not
    // raised for them.
    if (!Online()) return VideoError();

    // A load that BindToAd began was already under way before the listener was added, so the
    // loading look is set by hand.
    if (myRewarded->isLoading()) Set_UI_Loading_Listener();
    if (myRewarded->isLoaded()) {
        ShowAd();
    } else {
        RestartRoutine(wait_, ShowOnceLoaded());
    }
    OnRewardedClicked.Raise();
}

Routine RewardPanel::ShowOnceLoaded() {
    // A press at time 10 gives a deadline of 14: an ad loaded at 12 is shown then, and one still
    // missing at 14 ends in VideoError.
    const double deadline = Time::Now() + kLongestLoadWait;
    co_await Until([&] { return myRewarded->isLoaded() || Time::Now() >= deadline; });
    Trace::LogFormat("RewardPanel_Wait: {0}", myRewarded->isLoaded() ? "True" : "False");
    if (myRewarded->isLoaded()) {
        ShowAd();
    } else {
        Trace::Log("RewardPanel_Wait: not loaded");
        VideoError();
    }
}

void RewardPanel::ShowAd() {
    // Set before Show, so that a failure reported from within the call can clear it again and is
    // not overwritten.
    adUnderWay_ = true;
    SetInteractable(false);
    myRewarded->Show();
}

void RewardPanel::VideoError() {
    adUnderWay_ = false;
    SetInteractable(true);
    OnVideoError.Raise();
}

void RewardPanel::Rewarded_Listener() {
    // Set at once, though the answer comes a frame later: an ad that closes in between must not
    // free the buttons, and TakesPresses must refuse the normal amount.
    userRewarded = true;
    Announce<GEvent_PlayerWatchedRewarded>("RP: Player Watched a rewarded fully", Analytics_Origin);
    After(0, [this] { ClosePanel(_myReward, true); });
}

void RewardPanel::AdClosed_Listener() {
    Trace::Log(userRewarded ? "AdClosed: user Rewarded" : "AdClosed: user not Rewarded");
    // After a reward the pending ClosePanel resets the panel. Otherwise the offer stands, and the
    // player may try again or take the normal amount.
    if (userRewarded) return;
    adUnderWay_ = false;
    SetInteractable(true);
}

void RewardPanel::NormalClicked() {
    if (!TakesPresses()) return;
    OnNormalClicked.Raise();
    ClosePanel(_myNormalAmount, false);
}

void RewardPanel::ClosePanel(int amount, bool wasRewarded) {
    Set_UI_NotLoading_Listener();
    // Comes before the callback, which may call Initialize again; unsubscribing afterwards would
    // cut the new offer off from its ad.
    UnSubscribe();
    CallOnce(_callback, amount, wasRewarded);
}

void RewardPanel::Set_UI_Loading_Listener() {
    UI_Loading.Raise();
    // Both the ad's event and RewardButtonClicked can lead here for one load. A second pass would
    // save the greys as the original colors, and they would then stay.
    if (oldColors.empty()) {
        GreyOut(UI_To_greyout, GreyColor);
        GreyOut(UI_To_greyout_dark, GreyColor_Dark);
    }
    ShowEither(UILoadingGO, UINotLoading, true);
}

void RewardPanel::GreyOut(const std::vector<Ref<Graphic>>& graphics, Color grey) {
    for (Graphic* graphic : graphics) {
        if (graphic) oldColors.emplace_back(graphic, std::exchange(graphic->Tint, grey));
    }
}

void RewardPanel::Set_UI_NotLoading_Listener() {
    UI_NotLoading.Raise();
    SetInteractable(true);
    // Takes the list and leaves it empty, which lets the next load save the colors afresh. With
    // nothing saved, no tint changes.
    for (const auto& [graphic, color] : std::exchange(oldColors, {})) {
        if (graphic) graphic->Tint = color;
    }
    ShowEither(UILoadingGO, UINotLoading, false);
}

void RewardPanel::SetInteractable(bool active) {
    // Offline, SetInteractable(false) still yields true, so a press gets through to
    // RewardButtonClicked and its OnVideoError.
    _interactable = active || !Online();
    // A copy, so that the three named buttons are not added to the member at each call.
    std::vector buttons = ExtraInteractableButtons;
    buttons.insert(buttons.end(), {RewardedButton, NormalButton, BackPopUpButton});
    for (TButton* button : buttons) {
        if (button) button->SetInteractable(_interactable);
    }
}

void RewardPanel::Update_Mil_Text(int rewardAmount, int normalAmount) {
    if (RewardAmountText) RewardAmountText->Content = std::to_string(rewardAmount);
    if (NormalAmountText) NormalAmountText->Content = std::to_string(normalAmount);
}

}  // namespace game
