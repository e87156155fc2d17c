/*
 * Each enable asks for a load at once, writes the answer into the text and then subscribes to the
 * interstitial's events, which overwrite that text as they arrive. Disabling takes the
 * subscriptions back.
 */
#include "game/progression/GameFlow/SpecialSceneBeah.h"

#include "game/Ads/Core/AdManager.h"
#include "game/Ads/Modules/Ad_Video_Interstitial.h"

namespace game {

ZorvanAds::Ad_Video_Interstitial* SpecialSceneBeah::ad() {
    return AdManager::GetInterstitial(AdManager::STATIC_INTERSTITIAL_adsCheck);
}

void SpecialSceneBeah::OnEnable() {
    LoadAd();
    // Kept so that OnDisable unsubscribes from the very object subscribed to here, without asking
    // the manager again.
    heard_ = ad();
    if (!heard_) return;
    // Calling say gives a handler that keeps only the pointer to its text, which is fine for
    // string literals because they live as long as the program.
    const auto say = [this](const char* state) { return [this, state] { adState_Text->Content = state; }; };
    heard_->OnInterstitialLoaded.Add(this, say("Loaded!"));
    heard_->OnInterstitialClosed.Add(this, say("Closed"));
    heard_->OnInterstitialFailedToLoad.Add(this, say("Fail To Load"));
    heard_->OnInterstitialFailedToShow.Add(this, say("Fail To Show"));
}

void SpecialSceneBeah::OnDisable() {
    if (!heard_) return;
    heard_->OnInterstitialLoaded.RemoveAll(this);
    heard_->OnInterstitialClosed.RemoveAll(this);
    heard_->OnInterstitialFailedToLoad.RemoveAll(this);
    heard_->OnInterstitialFailedToShow.RemoveAll(this);
}

void SpecialSceneBeah::LoadAd() {
    auto* interstitial = ad();
    adState_Text->Content =
        NameOf(interstitial ? interstitial->LoadAd(false) : ZorvanAds::LoadAdResponse::Error);
}

void SpecialSceneBeah::ShowAd() {
    if (auto* interstitial = ad(); interstitial && interstitial->isLoaded()) {
        interstitial->Show();
    } else {
        adState_Text->Content = "Not Yet Loaded";
    }
}

}  // namespace game
