/*
 * Builds the roulette pop-up: a backdrop, the wheel with its spin button, the offer and a close
 * button, tied together by one animator on the root. The pop-up component is handed the roulette,
 * the reward panel and that animator, whose four parameters decide which parts show. A tap on the
 * wheel or on the button calls `Spin`. When "RewardPanel" is set, the offer's two buttons come in
 * through animators of their own.
 */
#include "screens/roulette/RouletteScreen.h"

#include "game/Ads/Modules/RewardPanel.h"
#include "game/economy/roulette/DeactivateRouletteButtonsWithAnim.h"
#include "game/economy/roulette/Roulette.h"
#include "game/economy/roulette/RoulettePopUp.h"
#include "game/toolkit/ui/FadePopUp.h"
#include "screens/kit/Motion.h"
#include "screens/kit/Panels.h"
#include "screens/roulette/Offer.h"
#include "screens/roulette/PrizeStage.h"
#include "screens/roulette/Wheel.h"

namespace screens {
namespace {

using namespace theme;

/// Hides the scene, which is then not drawn either.
AnimatorLayer AddBackdrop(Object& root) {
    Image& felt = Cover(root, "Backdrop", kWhite);
    felt.Picture = Sprite::Load("economy/stage");
    // One state and no transitions: this layer fades the backdrop in, and does not fade it out
    // again.
    return {
        .States = {
            {"in", kEnterSeconds, {Track::Alpha(felt.Owner(), {{0, 0}, {kEnterSeconds, 1, Ease::Out}})}}}};
}

/// Brings the offer's buttons in, one after the other, while "RewardPanel" is set.
AnimatorLayer Staggered(const Offer& offer) {
    auto& stagger = offer.Panel.Owner().Add<DeactivateRouletteButtonsWithAnim>();
    const auto animate = [&](Object& slot) {
        return &AddAnimator(slot, {stagger.animationBool},
                            {ShownWhile(slot, {{stagger.animationBool, true}})});
    };
    stagger.wait = 0.16f;
    stagger.RewardedAnimator = animate(offer.RewardedSlot);
    stagger.NormalAnimator = animate(offer.NormalSlot);
    // Nothing leads out of "answered", so the layer runs through once and a second rise of
    // "RewardPanel" has no effect here. "waiting" has no `OnEnter`, so `SetActive(false)` comes
    // only after an offer. The lambdas refer to the component itself, which must live as long as
    // the animator.
    return {
        {{"waiting"},
         {.Name = "offered", .OnEnter = [&stagger](Animator&) { stagger.SetActive(true); }},
         {.Name = "answered", .OnEnter = [&stagger](Animator&) { stagger.SetActive(false); }}},
        {{"waiting", "offered", {{"RewardPanel", true}}}, {"offered", "answered", {{"RewardPanel", false}}}}};
}

}  // namespace

void BuildRoulette(Object& root) {
    auto& popUp = root.Add<RoulettePopUp>();
    MakeCanvas(root, CanvasMode::Camera, order::kPopUp);
    popUp._fadePopUp = root.Add<FadePopUp>();
    popUp._fadePopUp->myCG = root.Add<CanvasGroup>();
    AnimatorLayer backdrop = AddBackdrop(root);
    Object& safeArea = SafeArea(root);
    const PrizeStage stage = AddPrizeStage(safeArea, "<LUCKY_WHEEL>");

    Roulette& wheel = AddWheel(stage.Show, 470);
    // The graphic gives the click area something for the pointer to hit.
    wheel.Owner().Add<Graphic>().CatchesPointer = true;
    wheel.Owner().Add<ClickArea>().OnClick.Add(&popUp, &RoulettePopUp::Spin);
    Object& spinSlot = stage.AddControls("SpinSlot");
    const Button spin =
        TextButton(spinSlot, "Spin", "<TOUCH_TO_SPIN>", look::kPrimary).OnClick(&popUp, &RoulettePopUp::Spin);
    wheel.textBtn = spin.Caption;
    wheel._spinButton = spin.Press;
    popUp._roulette = wheel;

    const Offer offer = AddOffer(stage.AddControls("OfferSlot"), OfferAmounts::Shown);
    popUp.RewardPanel = offer.Panel;

    Object& closeSlot = Pin(Sized(safeArea.AddChild("CloseSlot"), kTouchTarget, kTouchTarget),
                            anchor::TopRight, Vec2(-kMargin));
    IconButton(closeSlot, "Close", "close", look::kGlass).OnClick(&popUp, &RoulettePopUp::ClosePopUp);

    // The close button shows while the pop-up is open with neither a spin nor an offer going on.
    popUp.MainAnimator = AddAnimator(
        root, {"Open", "Spin", "SpinButton", "RewardPanel"},
        {std::move(backdrop), ShownWhile(stage.Root, {{"Open", true}}),
         ShownWhile(spinSlot, {{"SpinButton", true}}),
         ShownWhile(closeSlot, {{"Open", true}, {"Spin", false}, {"RewardPanel", false}}), Staggered(offer)});
}

}  // namespace screens
