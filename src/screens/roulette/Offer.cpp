/*
 * Builds the two-button offer and wires it to a RewardPanel on the same column. AddOffer creates
 * the panel and both slots first, since each helper fills one slot and hands the panel the parts
 * it has to change: buttons, spinner, icons and amounts. With amounts hidden, the helpers stop
 * early and the panel's icon and amount references stay unset.
 */
#include "screens/roulette/Offer.h"

#include "game/Ads/Modules/RewardPanel.h"
#include "game/presentation/TavloLocalization/Localization.h"
#include "game/toolkit/Toasts/Toast.h"
#include "screens/kit/Buttons.h"
#include "screens/kit/Layouts.h"
#include "screens/kit/Motion.h"

namespace screens {
namespace {

using namespace theme;

/// The currency's icon and a number on a dark chip, at the end of a button.
void AddAmount(const Button& button, Ref<Image>& icon, Ref<Text>& amount) {
    // A smaller right padding lets the chip sit close to the button's end. The chip is 14 lower
    // than the button, which leaves 7 above and below it when centred.
    button.Root.Get<LinearLayout>()->Padding.right = 7;
    Object& chip = Sized(Row(button.Root, "Prize", 6, {.right = 10, .left = 6}), 116, kButtonHeight - 14);
    Box(chip, kDeepGreen, kRound);
    icon = Art(chip, {}, Vec2(32));
    amount = ValueLabel(chip, "Amount", kHeading.Sized(24).In(kWhite));
}

void AddRewardedButton(Object& slot, RewardPanel& panel, OfferAmounts amounts) {
    const Button button = TextButton(slot, "WatchAd", "<WATCH_AD>", look::kPrimary, "video")
                              .OnClick(&panel, &RewardPanel::RewardButtonClicked);
    Object& spinner = Icon(button.Root, "spinner", kInk, 26).Owner();
    // First in the button's row, so the spinner turns up at the front, beside the video symbol
    // that the panel knows as UINotLoading.
    spinner.SetSiblingIndex(0);
    AddAnimator(spinner, {}, {Looping(1, {Track::Rotation(spinner, {{0, 360}, {1, 0}})})});
    // Hidden until it is switched on through UILoadingGO.
    spinner.SetActive(false);

    panel.RewardedButton = button.Press;
    panel.UILoadingGO = spinner;
    panel.UINotLoading = button.Symbol->Owner();
    panel.UI_To_greyout = {button.Root.Get<Image>()};
    panel.GreyColor = kPebble;
    if (amounts == OfferAmounts::Hidden) return;
    // The caption takes up the spare width, which pushes the chip added next to the button's end.
    Flexible(button.Caption->Owner());
    AddAmount(button, panel.CurrencyImage_Rewarded, panel.RewardAmountText);
}

void AddNormalButton(Object& slot, RewardPanel& panel, OfferAmounts amounts) {
    const bool shown = amounts == OfferAmounts::Shown;
    // Without amounts there is nothing to collect, so the button becomes a plain refusal with no
    // symbol.
    const Button button =
        TextButton(slot, "NoAd", shown ? "<COLLECT>" : "<RATE_NO>", look::kSecondary, shown ? "check" : "")
            .OnClick(&panel, &RewardPanel::NormalClicked);
    panel.NormalButton = button.Press;
    if (!shown) return;
    Flexible(button.Caption->Owner());
    AddAmount(button, panel.CurrencyImage_Normal, panel.NormalAmountText);
    // The amount's parent is the chip, so this stands for icon and number together.
    panel.Normal_Claim_GO = panel.NormalAmountText->Owner().Parent();
}

}  // namespace

Offer AddOffer(Object& parent, OfferAmounts amounts) {
    Object& column = Column(parent, "Offer");
    const Offer offer{column.Add<RewardPanel>(), Column(column, "Rewarded"), Column(column, "Normal")};
    AddRewardedButton(offer.RewardedSlot, offer.Panel, amounts);
    AddNormalButton(offer.NormalSlot, offer.Panel, amounts);
    // The text is translated when the error occurs, not when the offer is built, so it follows the
    // language of that moment.
    offer.Panel.OnVideoError.AddUnowned([] { Toast::ShowToast(Localization::Translate("<NO_AD_READY>")); });
    return offer;
}

}  // namespace screens
