/*
 * Reserves room for the ad banner in the layout, and can hide the banner's objects for a player
 * without ads. The event handlers only store the banner's height in the shared field;
 * UpdateBanner, run on enabling and at every update, converts it and writes it to the layout
 * elements.
 */
#include "game/Ads/Modules/BannerSpace_Changer.h"

#include "game/Ads/Core/AdManager.h"
#include "game/foundation/core/Profile.h"
#include "game/foundation/core/Trace.h"
#include "game/progression/GameFlow/GameFlow_Template.h"

namespace game {

void BannerSpace_Changer::OnEnable() {
    GC_Satellite::OnEnable();
    if (resizeWithBanner) {
        AdManager::OnBannerLoaded.Add(this, &BannerSpace_Changer::loadedBanner);
        AdManager::OnBannerOpening.Add(this, &BannerSpace_Changer::openedBanner);
        AdManager::OnBannerClosed.Add(this, &BannerSpace_Changer::closedBanner);
    }
    UpdateBanner();
}

void BannerSpace_Changer::OnDisable() {
    GC_Satellite::OnDisable();
    AdManager::OnBannerLoaded.RemoveAll(this);
    AdManager::OnBannerOpening.RemoveAll(this);
    AdManager::OnBannerClosed.RemoveAll(this);
}

void BannerSpace_Changer::UpdateBanner() {
    const GameFlow_Template* flow = GameFlow_Template::i();
    // Without a flow or a profile the player's choice is unknown, so the objects stay as they are
    // until a later update.
    if (!deactivateWhenNoAds) {
        SetActiveGOs(true);
    } else if (flow && flow->Profile) {
        SetActiveGOs(!flow->Profile->NoAds);
    }
    if (!resizeWithBanner) return;
    // A banner follows the screen's shape without a word, and stays up when the page that it opened closes.
    if (AdManager::Banner_Shown()) currentBannerHeight = AdManager::Banner_Height();
    // With a 60 pixel banner, 25 extra, a canvas 1920 units high and a screen of 960 pixels, the
    // elements get 85 * 1920 / 960 = 170 units. After a close the height is 0, so the extra pixels
    // still remain.
    SetLEHeight((currentBannerHeight + ExtraHeight) * CanvasRT->Size().y / Screen::Height());
}

void BannerSpace_Changer::SetActiveGOs(bool active) {
    for (const auto& object : BannersGO) object->SetActive(active);
}

void BannerSpace_Changer::SetLEHeight(float height) {
    for (const auto& element : BannersLE) element->Height = element->Min.y = height;
}

void BannerSpace_Changer::loadedBanner() {
    openedBanner();
    Trace::LogWarningFormat("BannerChanger: Banner loaded: {0}", currentBannerHeight);
}

void BannerSpace_Changer::openedBanner() {
    currentBannerHeight = AdManager::Banner_Height();
}

void BannerSpace_Changer::closedBanner() {
    currentBannerHeight = 0;
}

}  // namespace game
