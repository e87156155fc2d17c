/*
 * Fills the pop-up for the present orientation and steers its opening and closing around
 * interstitials and the banner. UpdateUI rebuilds the buttons from the catalogue, at opening and
 * after each rotation, reusing pooled ones. A tap goes to the manager, whose signal then updates
 * the buttons, so nothing here tracks the choice.
 */
#include "game/presentation/BackgroundCanvas/BGSelectorPopUp.h"

#include "engine/scene/Templates.h"
#include "game/Ads/Core/AdManager.h"
#include "game/presentation/BackgroundCanvas/BGSelectorItem.h"
#include "game/presentation/BackgroundCanvas/BackgroundCanvasManager.h"
#include "game/toolkit/ui/ResolutionChecker.h"
#include "game/toolkit/ui/ResolutionEvents.h"
#include "game/toolkit/ui/Template_Animation_UIPanel.h"

namespace game {
namespace {

using Layout = BGSelectorPopUp::Layout;

// Pages stay hidden, even in the layout that is shown, until AddButton puts a button on them.
void Reset(Layout& layout, bool shown) {
    layout.Root->SetActive(shown);
    for (const auto& [category, page] : layout.Pages) page->SetActive(false);
    for (BGSelectorItem* button : layout.Pool_Selectors) button->Owner().SetActive(false);
}

BGSelectorItem& TakeButton(Layout& layout) {
    for (BGSelectorItem* button : layout.Pool_Selectors) {
        // ActiveSelf reads the button's own switch, which Reset turns off, and so does not depend
        // on hidden parents.
        if (button->Owner().ActiveSelf()) continue;
        button->Owner().SetActive(true);
        return *button;
    }
    Object* made = Templates::Instantiate(layout.Original_Selector, *layout.RT_ToSpawn_Selector);
    return *layout.Pool_Selectors.emplace_back(made->Get<BGSelectorItem>());
}

void AddButton(Layout& layout, const Background_Item& item) {
    BGSelectorItem& button = TakeButton(layout);
    if (const auto page = layout.Pages.find(item.Category); page != layout.Pages.end()) {
        page->second->SetActive(true);
        // A pooled button may still hang under the page of another category.
        button.Owner().SetParent(*page->second);
    }
    button.Initialize(item.Alias, item.Thumbnail, item.ThumbnailTintColor,
                      &BGSelectorPopUp::OnSelectorClicked);
}

}  // namespace

void BGSelectorPopUp::InitializePopUp() {
    closing_ = false;
    UpdateUI();
    GEvent_Resolution_OrientationChanged::RegisterListener(this, &BGSelectorPopUp::UpdateUI);
    // Must be read before the banner is hidden, or closing would never bring it back.
    wasBanner = AdManager::Banner_Shown();
    AdManager::Banner_Hide();
    if (AdManager::IntCheck_SetScene("BACKGROUNDS", true)) {
        adWait_ = WaitInterstitial([this] { UIAnimPanel->StartEnterAnimation({}, true); });
    } else {
        UIAnimPanel->StartEnterAnimation();
    }
}

void BGSelectorPopUp::ClosePopUp() {
    // A second call while the exit is under way does nothing; InitializePopUp clears the flag for
    // the next opening.
    if (std::exchange(closing_, true)) return;
    // Otherwise an enter animation still waiting for its ad could start after the exit.
    adWait_.Stop();
    if (AdManager::SetIntCheckToLastScene()) {
        WaitInterstitial([this] {
            UIAnimPanel->StartExitAnimation({}, true);
            FinishClosing();
        });
    } else {
        // Without an ad, the object is switched off only when the animation reports its end, so
        // that the exit can be seen.
        UIAnimPanel->StartExitAnimation([this] { FinishClosing(); });
    }
}

void BGSelectorPopUp::FinishClosing() {
    Owner().SetActive(false);
    if (wasBanner) AdManager::Banner_Show(false);
}

void BGSelectorPopUp::OnDisable() {
    GEvent_Resolution_OrientationChanged::UnregisterAll(this);
}

void BGSelectorPopUp::OnSelectorClicked(const std::string& alias) {
    BackgroundCanvasManager::SetCurrentAlias(alias);
}

void BGSelectorPopUp::UpdateUI() {
    const bool portrait = ResolutionChecker::ScreenOrientation == Orientation::Portrait;
    Reset(Portrait, portrait);
    // Both layouts are reset, since a rotation leaves the other one filled.
    Reset(Landscape, !portrait);
    for (const Background_Item& item : BackgroundCanvasManager::GetAllBGItems()) {
        AddButton(portrait ? Portrait : Landscape, item);
    }
}

}  // namespace game
