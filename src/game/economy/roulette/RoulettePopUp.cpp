/*
 * Takes the player through one opening: `InitializePopUp` arms the spin, `Spin` starts it, and the
 * wheel calls `ShowRewardButtons` with the loot. That leads to `ClaimReward`, directly or by way
 * of the reward panel, and the chest's closing event then closes the pop-up. `spinLeft_` limits
 * the opening to one spin, `Clickable` holds back closing, and `offered_` keeps an unclaimed prize
 * for `OnAppQuit`.
 */
#include "game/economy/roulette/RoulettePopUp.h"

#include "engine/animation/Animator.h"
#include "game/Ads/Core/AdManager.h"
#include "game/Ads/Modules/RewardPanel.h"
#include "game/economy/roulette/ChestPopUp.h"
#include "game/economy/roulette/Roulette.h"
#include "game/economy/roulette/RouletteEvents.h"
#include "game/foundation/ImageDictionary/ImageDictionary.h"
#include "game/progression/GameFlow/GameFlow.h"
#include "game/table/GameController_Template.h"
#include "game/toolkit/ui/FadePopUp.h"

namespace game {
namespace {

constexpr float kCloseSeconds = 0.3f;

}  // namespace

void RoulettePopUp::OnEnable() {
    Clickable = false;
}

// The pop-up may be disabled while the chest is still open; the listener must not outlive that.
void RoulettePopUp::OnDisable() {
    GEvent_ChestPopUp_Closed::UnregisterListener(this, &RoulettePopUp::OnChestClosed_Listener);
}

void RoulettePopUp::OnAppQuit() {
    // Emptying the offer while reading it keeps the prize from being paid twice.
    if (const auto prize = std::exchange(offered_, std::nullopt)) {
        RewardData::GiveRewardToPlayer(*prize, false);
        Profile::instance()->Save();
    }
}

void RoulettePopUp::InitializePopUp() {
    AdManager::Banner_Hide();
    GameFlow::i()->NoAndroidBack = true;
    _roulette->Initialize(GameController_Template::LastIDLevel);
    // Requested at the opening, ahead of the offer that may need it.
    AdManager::Rewarded_LoadAd(false);
    MainAnimator->SetBool("RewardPanel", false);
    MainAnimator->SetBool("Open", true);
    MainAnimator->SetBool("SpinButton", true);
    Clickable = spinLeft_ = true;
}

void RoulettePopUp::Spin() {
    // Stays true while the disc turns, so a second press gets through to the wheel and brakes an
    // endless spin. Only the result clears it.
    if (!spinLeft_) return;
    Clickable = false;
    MainAnimator->SetBool("Spin", true);
    _roulette->Spin(
        std::bind_front(&RoulettePopUp::ShowRewardButtons, this),
        [this] { MainAnimator->SetBool("SpinButton", false); }, RouletteDirection::Default);
}

void RoulettePopUp::ShowRewardButtons(float /*result*/, const Roulette_Loot& data, int /*rouletteID*/) {
    spinLeft_ = false;
    MainAnimator->SetBool("SpinButton", false);
    MainAnimator->SetBool("Spin", false);
    const RewardData* reward = data.Reward();
    // No offer for a loot without a readable reward, of the top tier, or without a rewarded
    // amount. The null test has to come first.
    if (!reward || data.Tier == Roulette_Loot::kTopTier || !reward->HasRewarded()) {
        return ClaimReward(data, false);
    }
    // Set before the panel shows, so that quitting during the offer still pays.
    offered_ = *reward;
    MainAnimator->SetBool("RewardPanel", true);
    // The lambda copies the loot, because the panel answers after this call's reference may have
    // ended.
    RewardPanel->Initialize(
        *reward, [this, data](const RewardData&, bool watched) { AfterRewardPanel(data, watched); },
        "Roulette", ImageDictionary::GetImage(reward->RewardSprite_Key));
}

void RoulettePopUp::AfterRewardPanel(const Roulette_Loot& data, bool WasRewarded) {
    MainAnimator->SetBool("RewardPanel", false);
    ClaimReward(data, WasRewarded);
}

void RoulettePopUp::ClaimReward(const Roulette_Loot& data, bool WasRewarded) {
    MainAnimator->SetBool("Open", false);
    // `ClosePopUp` does nothing while this is false, so it must be set before the chest can report
    // its closing.
    Clickable = true;
    offered_.reset();
    std::vector<RewardData> prizes;
    if (const RewardData* reward = data.Reward()) {
        RewardData& prize = prizes.emplace_back(*reward);
        // Both amounts get the claimed value, so the chest credits the same whichever it reads.
        // With 10 normal and 30 for the video, both become 30 after a watched ad, otherwise 10.
        prize.Amount = prize.VideoRewarded_Amount =
            WasRewarded ? reward->VideoRewarded_Amount : reward->Amount;
    }
    // Registered before the chest is set, as a chest with nothing to show also fires the event.
    GEvent_ChestPopUp_Closed::RegisterListener(this, &RoulettePopUp::OnChestClosed_Listener);
    ChestPopUp::SetChest_Normal(std::move(prizes), {.Title_Key = ChestPopUp::REWARD_TITLE_KEY_MARKET,
                                                    .Image_Key = ChestPopUp::REWARD_IMAGE_KEY_NORMAL,
                                                    .Instant = true});
}

void RoulettePopUp::OnChestClosed_Listener() {
    GEvent_ChestPopUp_Closed::UnregisterListener(this, &RoulettePopUp::OnChestClosed_Listener);
    ClosePopUp();
}

void RoulettePopUp::ClosePopUp() {
    if (!Clickable || !_fadePopUp) return;
    // Makes further closes and spins do nothing during the fade.
    Clickable = spinLeft_ = false;
    MainAnimator->SetBool("Open", false);
    _fadePopUp->FadeTo(1, 0, kCloseSeconds, [this] { FinishClosing(); });
}

void RoulettePopUp::FinishClosing() {
    Fire<GEvent_PopUpRoulette_Closed>("RoulettePopUp: Clicked");
    GameFlow::i()->NoAndroidBack = false;
    Call(DoOnClose);
    // Made opaque again for the next opening, just before the object goes inactive.
    _fadePopUp->SetAlpha(1);
    Owner().SetActive(false);
}

}  // namespace game
