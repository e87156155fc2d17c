/*
 * Shows a chest that opens to reveal rewards, either a list or a single reward that may be raised
 * by watching a video. One of the SetChest methods stores the data and options, then
 * InitializePopUp fills the slates and the animator's flags. From there the animation drives the
 * rest: its events call the ANIMATOR methods, which reveal the slates and time the dismissal.
 * ClosePopUp ends it with an event. A list's currency is given before the window opens, a single
 * reward's after the panel has answered.
 */
#include "game/economy/roulette/ChestPopUp.h"

#include "engine/animation/Animator.h"
#include "game/Ads/Core/AdManager.h"
#include "game/Ads/Modules/RewardPanel.h"
#include "game/economy/CurrencySystem/CurrencyUI.h"
#include "game/economy/roulette/PopUpReward_Slate.h"
#include "game/economy/roulette/RouletteEvents.h"
#include "game/foundation/ImageDictionary/ImageDictionary.h"
#include "game/foundation/core/Trace.h"
#include "game/presentation/SoundFrameWork/SoundSystem.h"
#include "game/presentation/TavloLocalization/Localization.h"
#include "game/presentation/TavloLocalization/LocalizationText.h"
#include "game/progression/GameFlow/GameFlow.h"
#include "game/toolkit/PopUps/PopUp_Template.h"
#include "game/toolkit/ui/FadeCanvas.h"
#include "game/toolkit/ui/TButton.h"

namespace game {
namespace {

constexpr float kCurtainSeconds = 0.5f;
constexpr float kCountSeconds = 0.5f;
// Tied to SlatesFor, whose largest set is for five. A higher limit needs a further set there and a
// new text in the log message.
constexpr std::size_t kMostRewards = 5;
/// Real seconds that a window at rest may let pass between two steps of a shine: film's pace, at which its
/// band looks as smooth and costs fewer than half the frames. Its steps fall on the beats of the rays' steps,
/// in the same frames.
constexpr float kShineStep = 1.0f / 24;

// Lets a preparing method log and fail in one statement. InitializePopUp answers the false by
// closing the window.
bool Refuse(const std::string& problem) {
    Trace::LogError(problem);
    return false;
}

void SaveBalances() {
    if (Profile* profile = Profile::instance()) profile->Save();
}

/// Answers whether there are coins.
bool MoveCoinsToFront(std::vector<RewardData>& rewards) {
    const auto coins = std::ranges::find(rewards, RewardData::COINS_CURR_KEY, &RewardData::Currency_Key);
    if (coins == rewards.end()) return false;
    // Moves only the coins; the rest keep their order. With coins third, A, B, coins, D becomes
    // coins, A, B, D.
    std::rotate(rewards.begin(), coins, coins + 1);
    return true;
}

}  // namespace

void ChestPopUp::SetChest_Normal(std::vector<RewardData> data, ChestOptions options) {
    RewardsData = std::move(data);
    // Each SetChest method clears the other's data, because the presence of a single reward is
    // what tells the two kinds apart everywhere else.
    SingleRewardData_Rewarded.reset();
    options_ = std::move(options);
    // The flag is cleared as it is read, so that the rewards are given once. They are saved before
    // the window opens, and closing it early loses nothing.
    if (std::exchange(options_.GiveCurrencyToPlayer, false)) {
        RewardData::GiveRewardsToPlayer(*RewardsData);
        SaveBalances();
    }
    if (options_.LaunchPopUp) PopUp_Template::ShowAdvancedPopUp(CHEST_ADV_POPUP);
}

void ChestPopUp::SetChest_Rewarded(RewardData data, ChestOptions options, std::string rewardAnalyticsType) {
    RewardsData.reset();
    SingleRewardData_Rewarded = std::move(data);
    RewardAnalyticsType = std::move(rewardAnalyticsType);
    options_ = std::move(options);
    // A single reward has to wait for the panel's answer, so its chest can't start open.
    options_.Instant = false;
    if (options_.LaunchPopUp) PopUp_Template::ShowAdvancedPopUp(CHEST_ADV_POPUP);
}

void ChestPopUp::OnEnable() {
    // The last close may have cut shines and reveals short.
    shinePlaying.clear();
    OnShowRewards.Clear();
    for (const auto* anim : {&TopShineAnim, &ChestShineAnim, &ButtonShineAnim, &FinalChestShineAnim}) {
        ResetShineAnim(*anim);
    }
    Clickable = false;
}

void ChestPopUp::InitializePopUp() {
    EnterBehindCurtain();
    // closing_ has to be reset before the preparation below: if that fails, ClosePopUp would
    // otherwise return at once and leave an empty window.
    Clickable = rewardWatched = closing_ = false;
    if (options_.HandleAndroidBack) GameFlow::i()->NoAndroidBack = true;
    AdManager::Banner_Hide();
    _reclaimButton->Owner().SetActive(true);
    ShowTitle();
    DisableAllSlates();
    MainAnimator->SetBool("Open", options_.Instant);
    MainAnimator->SetBool("Instant", options_.Instant);
    // The picture is checked first, and without it no reward is prepared.
    if (ShowChest() && (SingleRewardData_Rewarded ? PrepareSingleReward() : PrepareRewardList())) {
        Clickable = true;
    } else {
        ClosePopUp();
    }
}

void ChestPopUp::EnterBehindCurtain() {
    FadeCanvas* curtain = options_.FullScreen ? FadeCanvas::i() : nullptr;
    // The animation stands still until the curtain's fade is over. Without a curtain the speed is
    // set back to 1 here, as nothing else would do it.
    MainAnimator->Speed = curtain ? 0 : 1;
    if (curtain)
        curtain->FadeTo(1, 0, kCurtainSeconds, WhileAlive(this, [this] { MainAnimator->Speed = 1; }));
}

void ChestPopUp::ShowTitle() {
    if (Localization::KeyExists(options_.Title_Key)) return _title->Translate(options_.Title_Key);
    _title->Key.clear();
    _title->Content = "REWARD";
    Trace::LogError("ChestPopup: the Localization Key " + options_.Title_Key + " Does not exists on the CSV");
}

void ChestPopUp::DisableAllSlates() {
    // All the sets, since the last opening may have used another one than this will.
    for (const Slates* slates : {&Q1_Slates, &Q2_Slates, &Q2v_Slates, &Q3_Slates, &Q4_Slates, &Q5_Slates}) {
        for (const auto& slate : *slates) slate->Owner().SetActive(false);
    }
}

bool ChestPopUp::ShowChest() {
    const Sprite closed = ImageDictionary::GetImage(options_.Image_Key);
    const Sprite open = ImageDictionary::GetImage(options_.Image_Key + "_Open");
    ChestShineAnim.ShineImage->Picture = FinalChestShineAnim.ShineImage->Picture = closed;
    // A missing open picture is replaced by the closed one. Only a missing closed picture makes
    // the method fail.
    OpenChestImage->Picture = open ? open : closed;
    ChestShineAnim.ShineImage->SetEnabled(true);
    FinalChestShineAnim.ShineImage->SetEnabled(false);
    OpenChestImage->SetEnabled(false);
    return bool(closed);
}

bool ChestPopUp::PrepareSingleReward() {
    if (Q1_Slates.empty()) return Refuse("ChestPopup: We have No Q1 Slates for Rewarded!");
    const RewardData& reward = *SingleRewardData_Rewarded;
    MainAnimator->SetBool("Rewarded", true);
    MainAnimator->SetBool("Claim", false);
    Prepare(*Q1_Slates.front(), reward);
    myRewardPanel->Initialize(reward.Amount, reward.VideoRewarded_Amount,
                              std::bind_front(&ChestPopUp::After_RewardPanel, this), RewardAnalyticsType,
                              ImageDictionary::GetImage(reward.RewardSprite_Key));
    return true;
}

bool ChestPopUp::PrepareRewardList() {
    MainAnimator->SetBool("Claim", true);
    // Takes the list out, so that opening the window again without a new SetChest_Normal is
    // refused instead of showing the old rewards.
    auto rewards = std::exchange(RewardsData, std::nullopt);
    if (!rewards) return Refuse("ChestPopup: We have No data!");
    if (rewards->empty()) return Refuse("ChestPopup: Amount of Data is 0!");
    if (rewards->size() > kMostRewards) {
        Trace::LogError(
            "ChestPopup: We got more rewards than we can show!, we will only show the first 5 rewards!");
    }
    const std::size_t count = std::min(rewards->size(), kMostRewards);
    // Coins are moved before the list is cut to count, so coins in seventh place still get a
    // slate. The cut concerns the display only: SetChest_Normal gives the whole list.
    const Slates& slates = SlatesFor(count, MoveCoinsToFront(*rewards));
    if (slates.size() < count) {
        return Refuse(
            fmt::format("ChestPopUp: La lista de Q{0}_Slates no está lo suficientemente llena para albergar "
                        "a {0} Rewards",
                        count));
    }
    for (std::size_t index = 0; index < count; ++index) Prepare(*slates[index], (*rewards)[index]);
    return true;
}

const ChestPopUp::Slates& ChestPopUp::SlatesFor(std::size_t count, bool withCoins) const {
    switch (count) {
        case 1: return Q1_Slates;
        // Two rewards have a set of their own for when the first is coins.
        case 2: return withCoins ? Q2v_Slates : Q2_Slates;
        case 3: return Q3_Slates;
        case 4: return Q4_Slates;
        default: return Q5_Slates;
    }
}

void ChestPopUp::Prepare(PopUpReward_Slate& slate, const RewardData& reward) {
    slate.Owner().SetActive(true);
    slate.Initialize(reward);
    // The slate is only prepared now. It is activated when ANIMATOR_ShowRewards raises the event.
    OnShowRewards.Add(&slate, &PopUpReward_Slate::ActivateSlate);
}

void ChestPopUp::OpenChest() {
    // A single reward's chest is opened by After_RewardPanel, not by a tap. Clearing Clickable
    // below makes further taps do nothing.
    if (!Clickable || SingleRewardData_Rewarded) return;
    MainAnimator->SetBool("Open", true);
    Clickable = false;
}

void ChestPopUp::After_RewardPanel(int /*amount*/, bool wasRewarded) {
    // Stored before the chest is opened, because ANIMATOR_ShowRewards passes it to the slates and
    // FinishClosing to the listeners.
    rewardWatched = wasRewarded;
    DismissLater();
    MainAnimator->SetBool("Rewarded", false);
    // Here too the flag is cleared as it is read, so a second answer from the panel gives nothing
    // more.
    if (SingleRewardData_Rewarded && std::exchange(options_.GiveCurrencyToPlayer, false)) {
        RewardData::GiveRewardToPlayer(*SingleRewardData_Rewarded, wasRewarded);
        SaveBalances();
    }
    MainAnimator->SetBool("Open", true);
    Clickable = false;
}

void ChestPopUp::ANIMATOR_PlaySound() {
    SoundSystem::Play("chest");
}

void ChestPopUp::ANIMATOR_ShowRewards() {
    FinalChestShineAnim.ShineImage->SetEnabled(false);
    ChestShineAnim.ShineImage->SetEnabled(false);
    OpenChestImage->SetEnabled(true);
    // Cleared with the raise, so that a repeated animation event does not reveal the slates twice.
    OnShowRewards.RaiseAndClear(rewardWatched);
}

void ChestPopUp::ANIMATOR_Rewards_Opened() {
    // A single reward's wait was already started in After_RewardPanel; a second one here would
    // dismiss it twice.
    if (!SingleRewardData_Rewarded) DismissLater();
}

void ChestPopUp::DismissLater() {
    After(WaitAfterOpened, [this] { Dismiss(); });
}

void ChestPopUp::Dismiss() {
    MainAnimator->SetBool("Open", false);
}

void ChestPopUp::Animator_ShowFinalChestAnimation() {
    FinalChestShineAnim.ShineImage->SetEnabled(true);
    ChestShineAnim.ShineImage->SetEnabled(false);
    OpenChestImage->SetEnabled(false);
    PlayShineAnim(FinalChestShineAnim);
}

void ChestPopUp::ClosePopUp() {
    // With a curtain, closing takes half a second, and a second call in that time must not fire
    // the closed event again.
    if (std::exchange(closing_, true)) return;
    FadeCanvas* curtain = options_.FullScreen ? FadeCanvas::i() : nullptr;
    if (!curtain) return FinishClosing();
    curtain->FadeTo(0, 1, kCurtainSeconds, WhileAlive(this, [this] { FinishClosing(); }));
}

void ChestPopUp::FinishClosing() {
    GEvent_ChestPopUp_Closed closed;
    closed.Description = "ChestPopUp: Closed";
    closed.RewardWatched = rewardWatched;
    closed.RewardedData = SingleRewardData_Rewarded;
    closed.FireEvent();
    if (options_.HandleAndroidBack) GameFlow::i()->NoAndroidBack = false;
    // The balances may have been raised long before this. The counters catch up now, as the window
    // goes.
    CurrencyUI::UpdateAndAnimate_AllInstances(kCountSeconds);
    Owner().SetActive(false);
}

void ChestPopUp::PlayShineAnim(const ShineAnimation& anim, Action callback) {
    // A shine that is already running is not started twice, but the caller's callback still runs,
    // at once.
    if (std::ranges::count(shinePlaying, &anim)) return Call(callback);
    shinePlaying.push_back(&anim);
    StartRoutine(Shine(&anim, std::move(callback)));
}

Routine ChestPopUp::Shine(const ShineAnimation* anim, Action callback) {
    // Without an image the duration counts as 0: the loop is skipped, which also avoids dividing
    // by zero, and the callback still comes.
    const float seconds = anim->ShineImage ? anim->Duration : 0;
    for (float elapsed = 0; elapsed < seconds; elapsed += Time::Delta()) {
        anim->Show(elapsed / seconds);
        co_await NextFrame(float(Time::NextBeat(kShineStep) - Time::RealNow()));
    }
    // The loop ends before it has shown the full 1, so the end position is set here.
    anim->Show(1);
    // Removed before the callback, so that the callback can start the same shine again.
    std::erase(shinePlaying, anim);
    Call(callback);
}

}  // namespace game
