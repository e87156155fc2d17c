/*
 * Builds a card. The root carries the collider, `CardEntity` and `CardPlayerInterface`; its body
 * holds the picture, the shadow and the shine, and a second shadow for lifting hangs beside the
 * body. An animator on the root enlarges the body and fades that second shadow in when "active" is
 * set, and reverses both when it is cleared.
 */
#include "screens/table/CardView.h"

#include "engine/render/BoxCollider.h"
#include "game/table/cards/CardEntity.h"
#include "game/table/input/CardPlayerInterface.h"
#include "game/table/input/CardPlayerInterface_Info.h"

namespace screens {
namespace {

/// Of the shadow's and the shine's art.
constexpr Vec2 kHaloSize{1.16f, 1.56f};
// Cards lie 0.05 apart in depth or more, and all their parts stay within that.
constexpr float kShineDepth = -0.01f;
constexpr Vec3 kShadowOffset{0, -0.012f, 0.02f};
// The parts' depths run from -0.01 for the shine to 0.03 here, a span of 0.04, which fits into the
// 0.05 between two cards.
constexpr Vec3 kPickShadowOffset{0.05f, -0.1f, 0.03f};

constexpr float kHeldScale = 1.06f;
constexpr float kHeldShadowAlpha = 0.55f;
constexpr float kLiftSeconds = 0.08f;

CardShadow& AddShadow(Object& body) {
    Object& object = body.AddChild("Shadow", /*active=*/false);
    object.Position = kShadowOffset;
    auto& shadow = object.Add<CardShadow>();
    shadow.Size = kHaloSize;
    return shadow;
}

// Reads `factor` and `pickShadow_initialHeight`, so `touch` must exist first and its `factor` must
// not be 0. The shadow hangs on the root, not on the body, and so does not grow with the lifted
// card.
SpriteRenderer& AddPickShadow(Object& root, const CardPlayerInterface& touch) {
    Object& holder = root.AddChild("Lifted");
    holder.Position = kPickShadowOffset;
    Object& object = holder.AddChild("PickShadow");
    object.Scale = Vec2(1 / touch.factor);
    auto& shadow = object.Add<SpriteRenderer>();
    shadow.Picture = Sprite::SoftBox(/*radius=*/16, /*blur=*/14);
    shadow.BorderScale = 0.01f;
    shadow.Size = {0.73f, touch.pickShadow_initialHeight};
    shadow.Tint = theme::kShadow.WithAlpha(0);
    return shadow;
}

/// A held card grows a little and casts a deeper shadow.
Animator& AddHighlight(Object& root, Object& body, Object& pickShadow) {
    // `from` and `to` are shares of the way from resting to held. "Lift" takes the scale from 1 to
    // 1.06 and the shadow's alpha from 0 to 0.55; "Lower" takes them back in the same 0.08
    // seconds.
    const auto blend = [&](const char* name, float from, float to) {
        const auto between = [&](float resting, float held) {
            return Curve{{0, Lerp(resting, held, from)}, {kLiftSeconds, Lerp(resting, held, to), Ease::Out}};
        };
        return AnimatorState{.Name = name,
                             .Length = kLiftSeconds,
                             .Tracks = {Track::Scale(body, between(1, kHeldScale)),
                                        Track::Alpha(pickShadow, between(0, kHeldShadowAlpha))}};
    };
    auto& animator = root.Add<Animator>();
    animator.AddParameter("active");
    animator.Layers = {{.States = {{.Name = "Resting"}, blend("Lift", 0, 1), blend("Lower", 1, 0)},
                        .Transitions = {{.To = "Lift", .When = {{"active", true}}},
                                        {.From = "Lift", .To = "Lower", .When = {{"active", false}}},
                                        {.From = "Lower", .To = "Resting", .AtEnd = true}}}};
    return animator;
}

}  // namespace

ParticleSystem& AddShine(Object& parent) {
    Object& object = parent.AddChild("Shine", /*active=*/false);
    object.Position.z = kShineDepth;
    object.Scale = kHaloSize;
    auto& shine = object.Add<ParticleSystem>();
    shine.Picture = Sprite::Load("cards/shine");
    shine.MinSize = shine.MaxSize = 1;
    shine.Burst = 1;
    // A new particle comes about every 0.45 seconds and lives for 0.9, so two overlap. The next
    // reaches full alpha at 0.45 + 0.15 * 0.9 = 0.59, just as the one before starts to fade at
    // 0.65 * 0.9 = 0.585, which keeps the shine unbroken.
    shine.Rate = 2.2f;
    shine.Lifetime = 0.9f;
    shine.SizeOverLife = {{0, 1.16f}, {0.25f, 1, Ease::Out}};
    shine.AlphaOverLife = {{0, 0.2f}, {0.15f, 1}, {0.65f, 1}, {1, 0}};
    return shine;
}

void BuildCardView(Object& root) {
    root.Tag = tag::kCard;
    // On the root, so that the touch area keeps its size while the body grows.
    root.Add<BoxCollider>().Size = kCardSize;
    auto& view = root.Add<CardEntity>();
    auto& touch = root.Add<CardPlayerInterface>();

    Object& body = root.AddChild("Body");
    view.mySpriteRenderer = body.Add<SpriteRenderer>();
    view.mySpriteRenderer->Size = kCardSize;
    view.myShadowRenderer = AddShadow(body);
    view.myParticles = AddShine(body);
    touch.PickShadowRenderer = AddPickShadow(root, touch);
    touch.highlightAnimator = AddHighlight(root, body, touch.PickShadowRenderer->Owner());
    // Set last, because it takes the renderers from fields filled above.
    view.ExtraSortingOrderRenderers = {view.myShadowRenderer, view.myParticles, touch.PickShadowRenderer};
}

}  // namespace screens
