/*
 * Registers four pop-up builders under their template names. Those of the roulette and the chest
 * come from their own headers; the unlock and free-coins pop-ups are built here on one shared
 * notice of title, pictures and text. Below the text each of these two adds its own ending: an
 * offer and a close button for the one, an OK button for the other.
 */
#include "screens/roulette/Rewards.h"

#include "engine/scene/Templates.h"
#include "game/Ads/Modules/CurrencyAdsPopUp.h"
#include "game/Ads/Modules/RewardPanel.h"
#include "game/Ads/Modules/UnlockAdPanelPopUp.h"
#include "screens/kit/Panels.h"
#include "screens/roulette/ChestScreen.h"
#include "screens/roulette/Offer.h"
#include "screens/roulette/RouletteScreen.h"

namespace screens {
namespace {

using namespace theme;

/// A title, a row of pictures and a text, on a panel that the back key closes.
template <class PopUpClass>
PopUpFrame AddNotice(PopUpClass& popUp, const std::string& titleKey, const std::vector<std::string>& pictures,
                     const std::string& textKey) {
    // The frame is built on `popUp.Owner()`, so the caller must have added the component to its
    // object first.
    const PopUpFrame frame = MakePopUp(popUp.Owner(), {.LandscapeWidth = 560});
    popUp.AndroidBackClosable = true;
    popUp.UIAnimPanel = frame.Animation;
    Title(frame.Content, titleKey);
    Object& row = Row(frame.Content, "Pictures", 24);
    for (const std::string& picture : pictures) Art(row, picture, Vec2(104));
    Wrapping(Label(Column(frame.Content, "Body", 0, {.bottom = 8}), textKey, kBody));
    return frame;
}

void BuildUnlock(Object& root) {
    auto& popUp = root.Add<UnlockAdPanelPopUp>();
    const PopUpFrame frame =
        AddNotice(popUp, "<UNLOCK_TITLE>", {"economy/hint", "economy/undo"}, "<UNLOCK_TEXT>");
    popUp.rewardPanel = AddOffer(frame.Content, OfferAmounts::Hidden).Panel;
    // The reward panel gets the close button's press as well, although a click on it goes to the
    // pop-up's own `ClosePopUp`.
    popUp.rewardPanel->BackPopUpButton =
        CloseButton(frame.Content).OnClick(&popUp, &UnlockAdPanelPopUp::ClosePopUp).Press;
}

void BuildFreeCoins(Object& root) {
    auto& popUp = root.Add<CurrencyAdsPopUp>();
    const PopUpFrame frame = AddNotice(popUp, "<FREE_COINS_TITLE>",
                                       {"economy/roulette", "economy/coins_medium"}, "<FREE_COINS_TEXT>");
    TextButton(frame.Content, "OkButton", "<OK>", look::kPrimary)
        .OnClick(&popUp, &CurrencyAdsPopUp::ClosePopUp);
    // A tap beside the panel does the same as OK.
    frame.Outside.OnClick.Add(&popUp, &CurrencyAdsPopUp::ClosePopUp);
}

}  // namespace

void RegisterRewards() {
    Templates::Register("RoulettePopUp", BuildRoulette);
    Templates::Register("ChestPopUp", BuildChest);
    Templates::Register("UnlockAdPanelPopUp", BuildUnlock);
    Templates::Register("CurrencyAdsPopUp", BuildFreeCoins);
}

}  // namespace screens
