#include "screens/roulette/ChestScreen.h"

#include "engine/render/ParticleSystem.h"
#include "game/Ads/Modules/RewardPanel.h"
#include "game/economy/roulette/ChestPopUp.h"
#include "game/economy/roulette/PopUpReward_Slate.h"
#include "screens/kit/Motion.h"
#include "screens/kit/Panels.h"
#include "screens/roulette/Offer.h"
#include "screens/roulette/PrizeStage.h"

namespace screens {
namespace {

using namespace theme;

// The open chest stands at the foot of the show, and the prizes above it, their amounts between the two, so
// that the whole scene fits the show's square in either shape of the screen.
constexpr float kChestSize = 280;
/// The largest type of an amount, the room between a prize and its amount, and between the amounts and the
/// lid.
constexpr float kAmountType = 36, kAmountGap = 4, kAboveLid = 10;
/// The height of the pill behind an amount in type of `size`.
constexpr float AmountHeight(float size) {
    return 1.4f * size;
}
/// Heights in the show: of the chest while it is closed and once it is open, and of the prizes' feet.
constexpr float kClosedY = 20, kOpenY = -PrizeStage::kShowSize / 2 + 10 + kChestSize / 2;
constexpr float kRewardsY = kOpenY + kChestSize / 2 + kAboveLid + AmountHeight(kAmountType) + kAmountGap;
/// Seconds into the opening at which the lid gives way, and the opening's length.
constexpr float kBurst = 0.4f, kOpened = 0.85f;
constexpr float kLeaveSeconds = 0.4f;
constexpr Color kLight = Color::Hex(0xFFD978);
/// Real seconds that a window at rest may let pass between two steps of what moves slowly: the rays, and the
/// closed chest's rattle, which swings a few pixels a step at film's pace.
constexpr float kSlowStep = 1.0f / 24;

/// What the chest's clips move.
struct Scenery {
    Object& All;
    Object& Rays;
    Object& Chest;
    Object& Rewards;
    std::vector<ParticleSystem*> Fountains;
};

ShineAnimation Shining(Image& image) {
    ShineEffect::AddTo(image);
    return {image};
}

/// A pill under a prize of `size`, clear of its picture, that grows with its number.
Image& AddAmount(Object& layout, float size, Ref<Text>& text) {
    const float type = std::min(0.26f * size, kAmountType), height = AmountHeight(type);
    Object& pill = Row(layout, "AmountBack", 0, Insets::Sides(0.45f * type, 0));
    pill.Place(anchor::Center, {0, -0.5f * size - kAmountGap - 0.5f * height}, {0, height});
    auto& fitter = pill.Add<ContentSizeFitter>();
    fitter.FitWidth = true;
    fitter.FitHeight = false;
    pill.Add<LayoutElement>().Min.x = 1.8f * height;
    text = ValueLabel(pill, "Amount", kTitle.Sized(type).In(kLight));
    return Box(pill, kInk, kRound);
}

/// A prize of `size` whose foot is on its parent's line.
PopUpReward_Slate& AddSlate(Object& parent, float x, float size) {
    Object& object = parent.AddChild("Slate", false).Place(anchor::Center, {x, size / 2}, Vec2(size));
    auto& slate = object.Add<PopUpReward_Slate>();
    slate.myCG = object.Add<CanvasGroup>();
    slate.NormalReward = object.AddChild("Normal");
    slate.myRewardImage = Art(*slate.NormalReward, {}, Vec2(0.88f * size));
    slate.myRewardImage_Shine = Art(*slate.NormalReward, {}, Vec2(0.88f * size));
    slate.ShineAnim = Shining(*slate.myRewardImage_Shine);
    slate.amountBackImage = AddAmount(*slate.NormalReward, size, slate.myAmountText);
    slate.MoneyReward = object.AddChild("Money");
    Art(*slate.MoneyReward, "economy/coins_large", Vec2(size));
    AddAmount(*slate.MoneyReward, size, slate.myMoneyAmountText);
    return slate;
}

/// Slates of these sizes side by side.
ChestPopUp::Slates AddSlates(Object& rewards, std::string name, const std::vector<float>& sizes) {
    Object& row = rewards.AddChild(std::move(name));
    const float pitch = std::min(PrizeStage::kShowSize / float(sizes.size()), 190.f);
    float x = -pitch * float(sizes.size() + 1) / 2;
    ChestPopUp::Slates slates;
    for (const float size : sizes) slates.push_back(AddSlate(row, x += pitch, size));
    return slates;
}

Object& AddRewards(Object& show, ChestPopUp& popUp) {
    Object& rewards = show.AddChild("Rewards");
    rewards.Add<CanvasGroup>();
    popUp.Q1_Slates = AddSlates(rewards, "One", {136});
    popUp.Q2_Slates = AddSlates(rewards, "Two", {128, 128});
    popUp.Q2v_Slates = AddSlates(rewards, "CoinsAndOne", {136, 128});
    popUp.Q3_Slates = AddSlates(rewards, "Three", {120, 120, 120});
    popUp.Q4_Slates = AddSlates(rewards, "Four", {104, 104, 104, 104});
    popUp.Q5_Slates = AddSlates(rewards, "Five", {86, 86, 86, 86, 86});
    return rewards;
}

ParticleSystem& AddFountain(Object& show, const std::string& art, int count, float size) {
    Object& object = show.AddChild("Fountain");
    object.Position.y = kOpenY + 40;
    auto& particles = object.Add<ParticleSystem>();
    particles.Picture = Sprite::Load(art);
    particles.Burst = count;
    particles.Rate = 0;
    particles.Lifetime = 1.2f;
    particles.SpawnArea = Rect::Around({0, 0}, {140, 20});
    particles.Velocity = {0, 560};
    particles.Scatter = 330;
    particles.Gravity = {0, -1300};
    particles.MinSize = 0.6f * size;
    particles.MaxSize = size;
    particles.AlphaOverLife = {{0.7f, 1}, {1, 0}};
    return particles;
}

ParticleSystem& AddTwinkles(Object& show) {
    auto& particles = show.AddChild("Twinkles").Add<ParticleSystem>();
    particles.Picture = Sprite::Load("economy/sparkle");
    particles.Tint = kLight;
    particles.Rate = 7;
    particles.SpawnArea = Rect::Around({0, 20}, {400, 380});
    particles.Velocity = {0, 24};
    particles.MinSize = 16;
    particles.MaxSize = 38;
    particles.SizeOverLife = {{0, 0}, {0.3f, 1, Ease::Out}, {1, 0, Ease::In}};
    particles.AlphaOverLife = {{0, 1}};
    return particles;
}

Scenery AddScenery(Object& root, Object& show, ChestPopUp& popUp) {
    Image& rays = Art(show, "economy/rays", Vec2(PrizeStage::kShowSize));
    rays.Tint = kLight;
    // The rays turn half a degree a step at this pace, which looks as smooth as every frame.
    AddAnimator(rays.Owner(), {}, {Looping(30, {Track::Rotation(rays.Owner(), {{0, 360}, {30, 0}})})})
        .RestingStep = kSlowStep;

    Object& chest = show.AddChild("Chest").Place(anchor::Center, {}, Vec2(kChestSize));
    chest.Add<Graphic>().CatchesPointer = true;
    chest.Add<ClickArea>().OnClick.Add(&popUp, &ChestPopUp::OpenChest);
    popUp.ChestShineAnim = Shining(Art(chest, {}, Vec2(kChestSize)));
    popUp.FinalChestShineAnim = Shining(Art(chest, {}, Vec2(kChestSize)));
    popUp.FinalChestShineAnim.Duration = kLeaveSeconds;
    popUp.OpenChestImage = Art(chest, {}, Vec2(kChestSize));

    std::vector fountains{&AddFountain(show, "economy/coin", 18, 44), &AddTwinkles(show)};
    return {root, rays.Owner(), chest, AddRewards(show, popUp), std::move(fountains)};
}

Curve Rattle(float from, float to, float degrees) {
    constexpr int kSwings = 5;
    Curve curve{{from, 0}};
    for (int swing = 1; swing <= kSwings; ++swing) {
        const float angle = swing == kSwings ? 0 : swing % 2 ? degrees : -degrees;
        curve.Keys.push_back({Lerp(from, to, float(swing) / kSwings), angle, Ease::InOut});
    }
    return curve;
}

AnimatorLayer Performance(const Scenery& scenery, ChestPopUp& popUp) {
    const auto& [all, rays, chest, rewards, fountains] = scenery;
    const auto at = [&](float time, void (ChestPopUp::*event)()) {
        return ClipEvent{time, std::bind_front(event, &popUp)};
    };
    const ClipEvent spray{
        kBurst, [fountains = fountains] { std::ranges::for_each(fountains, &ParticleSystem::Play); }};

    const AnimatorState enter{
        "enter",
        kEnterSeconds,
        {Track::Alpha(all, {{0, 0}, {kEnterSeconds, 1, Ease::Out}}),
         Track::Scale(chest, {{0, 0.5f}, {kEnterSeconds, 1, Ease::OutBack}}),
         Track::Y(chest, {{0, kClosedY}}), Track::Rotation(chest, {}), Track::Alpha(rays, {})},
        {at(kEnterSeconds, &ChestPopUp::ANIMATOR_SETCLICKABLE)}};
    const AnimatorState closed{
        "closed",
        2.4f,
        {Track::Rotation(chest, Rattle(1.3f, 1.8f, 3))},
        {at(0.1f, &ChestPopUp::ANIMATOR_PlayChestShine), at(0.6f, &ChestPopUp::ANIMATOR_PlayButtonShine)},
        true};
    const AnimatorState opening{
        "opening",
        kOpened,
        {Track::Rotation(chest, Rattle(0, kBurst, 6)),
         Track::Scale(chest,
                      {{0, 1}, {kBurst, 0.9f}, {kBurst + 0.08f, 1.12f, Ease::Out}, {kOpened, 1, Ease::Out}}),
         Track::Y(chest, {{0, kClosedY}, {kBurst, kOpenY, Ease::InOut}}),
         Track::Alpha(rays, {{kBurst, 0}, {kOpened, 0.8f, Ease::Out}}),
         Track::Alpha(rewards, {{kBurst, 0}, {kBurst + 0.1f, 1}}),
         Track::Scale(rewards, {{kBurst, 0.3f}, {kOpened, 1, Ease::OutBack}}),
         Track::Y(rewards, {{kBurst, kOpenY + 40}, {kOpened, kRewardsY, Ease::OutBack}})},
        {at(kBurst - 0.15f, &ChestPopUp::ANIMATOR_PlaySound), at(kBurst, &ChestPopUp::ANIMATOR_ShowRewards),
         spray, at(kOpened, &ChestPopUp::ANIMATOR_PlayTopShine),
         at(kOpened, &ChestPopUp::ANIMATOR_Rewards_Opened)}};
    const AnimatorState leave{"leave",
                              kLeaveSeconds,
                              {Track::Alpha(rewards, {{0, 1}, {kExitSeconds, 0}}),
                               Track::Alpha(rays, {{0, 0.8f}, {kExitSeconds, 0}}),
                               Track::Scale(chest, {{0, 1.06f}, {kLeaveSeconds, 0.8f, Ease::In}}),
                               Track::Alpha(all, {{kLeaveSeconds - kExitSeconds, 1}, {kLeaveSeconds, 0}})},
                              {at(0, &ChestPopUp::Animator_ShowFinalChestAnimation),
                               at(kLeaveSeconds, &ChestPopUp::ANIMATOR_CLOSEPOPUP)}};
    return {{enter, closed, opening, leave},
            {{"enter", "opening", {{"Open", true}}, true},
             {"enter", "closed", {}, true},
             {"closed", "opening", {{"Open", true}}},
             {"opening", "leave", {{"Open", false}}, true}}};
}

/// The chest often opens over the wheel or another chest, whose title stands in the same place: its own
/// comes in once that one has faded, so that the two never cross.
AnimatorLayer TitleAfterWhatLeaves(Object& title) {
    return {
        .States = {{.Name = "title",
                    .Length = kExitSeconds + kEnterSeconds,
                    .Tracks = {Track::Alpha(
                        title, {{0, 0}, {kExitSeconds, 0}, {kExitSeconds + kEnterSeconds, 1, Ease::Out}})}}}};
}

}  // namespace

void BuildChest(Object& root) {
    auto& popUp = root.Add<ChestPopUp>();
    MakeCanvas(root, CanvasMode::Camera, order::kPopUp + 1);
    root.Add<CanvasGroup>();
    Cover(root, "Backdrop", kWhite).Picture = Sprite::Load("economy/stage");
    const PrizeStage stage = AddPrizeStage(SafeArea(root), {});
    const Scenery scenery = AddScenery(root, stage.Show, popUp);
    popUp._title = stage.Title;
    popUp.TopShineAnim = Shining(*popUp.OpenChestImage);
    popUp.WaitAfterOpened = 3.5f;

    Object& openSlot = stage.AddControls("OpenSlot");
    const Button open = TextButton(openSlot, "OpenChest", "<OPEN_CHEST>", look::kPrimary)
                            .OnClick(&popUp, &ChestPopUp::OpenChest);
    popUp._reclaimButton = open.Press;
    popUp.ButtonShineAnim = Shining(*open.Root.Get<Image>());
    Object& offerSlot = stage.AddControls("OfferSlot");
    popUp.myRewardPanel = AddOffer(offerSlot, OfferAmounts::Shown).Panel;
    Object& continueSlot = stage.AddControls("ContinueSlot");
    TextButton(continueSlot, "Continue", "<CONTINUE>", look::kPrimary).OnClick(&popUp, &ChestPopUp::Dismiss);

    // The opening itself tells the buttons how far the chest is.
    AnimatorLayer performance = Performance(scenery, popUp);
    AnimatorState& opening = *std::ranges::find(performance.States, "opening", &AnimatorState::Name);
    opening.OnEnter = [](Animator& animator) {
        animator.SetBool("Claim", false);
        animator.RestingStep = 0;
    };
    for (AnimatorState& state : performance.States) {
        if (state.Name == "closed")
            state.OnEnter = [](Animator& animator) { animator.RestingStep = kSlowStep; };
        if (state.Name == "enter") state.OnEnter = [](Animator& animator) { animator.RestingStep = 0; };
    }
    opening.Events.push_back({kOpened, [&popUp] { popUp.MainAnimator->SetBool("Shown", true); }});
    popUp.MainAnimator = AddAnimator(
        root, {"Open", "Instant", "Claim", "Rewarded", "Shown"},
        {std::move(performance), TitleAfterWhatLeaves(stage.Title.Owner()),
         ShownWhile(openSlot, {{"Claim", true}, {"Instant", false}}),
         ShownWhile(offerSlot, {{"Rewarded", true}}), ShownWhile(continueSlot, {{"Shown", true}})});
}

}  // namespace screens
