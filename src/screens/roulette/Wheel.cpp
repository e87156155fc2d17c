/*
 * Builds the wheel from a disc that turns and parts that stand still over it: rim, hub, lights and
 * pointer. `AddWheel` creates the `Roulette` and hands it the disc, the lights and a spawner. The
 * spawner gets four pools, for backs, spokes, icons and amounts; an entry joins a key, a function
 * that dresses an object, and the parent for such objects. The disc's parts and the lights are
 * placed by shares of the radius, while the pointer's size is fixed.
 */
#include "screens/roulette/Wheel.h"

#include "engine/ui/CanvasGroup.h"

#include "game/economy/roulette/Roulette.h"
#include "game/economy/roulette/RouletteLight.h"
#include "game/economy/roulette/RoulettePointer.h"
#include "game/economy/roulette/RoulettePoolSpawner.h"
#include "screens/kit/Labels.h"
#include "screens/kit/Pictures.h"

// Turned pixels are the dear ones, so the disc, slices, icons and amounts, is drawn as one picture that
// turns, and the rim stands still.

namespace screens {
namespace {

using namespace theme;

constexpr int kLights = 18;
// Shares of the rim's radius. The amount keeps clear of the pointer's tip, which reaches down to 0.8.
constexpr float kDiscRadius = 0.88f, kLightRadius = 0.92f, kIconRadius = 0.46f, kAmountRadius = 0.67f;

struct TierLook {
    const char* Key;
    /// Neighbours of one tier take the two in turn.
    Color Even, Odd;
};
constexpr TierLook kTiers[] = {
    {"T1", Color::Hex(0x1F6CB8), Color::Hex(0x173F7C)},
    {"T2", Color::Hex(0x6F3FC0), Color::Hex(0x522B96)},
    {"T3", kRed, Color::Hex(0x961A22)},
    {"TD", kIvory, kSand},
};

struct CurrencyLook {
    const char* Key;
    const char* Icon;
};
constexpr CurrencyLook kCurrencies[] = {
    {RewardData::COINS_CURR_KEY, "economy/coin"},        {RewardData::HINTS_CURR_KEY, "economy/hint"},
    {RewardData::BULLSEYE_CURR_KEY, "economy/bullseye"}, {RewardData::ROCKET_CURR_KEY, "economy/rocket"},
    {RewardData::BEES_CURR_KEY, "economy/bees"},         {RewardData::DISCOUNT_CURR_KEY, "economy/discount"},
};

/// A child whose top is the slate's bottom, where a slice begins.
Object& UpsideDown(Object& parent) {
    Object& child = parent.AddChild("Upright");
    child.Rotation = 180;
    return child;
}

// The whole disc picture serves as one sector. How far it is filled is not set here, but left to
// whoever uses `slate.BackImage`.
RouletteSlate& Back(Object& object, const TierLook& tier, float radius) {
    Image& sector = Art(UpsideDown(object), "economy/wheel_disc", Vec2(2 * kDiscRadius * radius));
    sector.Mode = ImageMode::RadialFill;
    sector.FillClockwise = false;
    // Goes by the place among the siblings at the time of the call, so the object must already be
    // under its parent.
    sector.Tint = object.SiblingIndex() % 2 ? tier.Odd : tier.Even;
    auto& slate = object.Add<RouletteSlate>();
    slate.BackImage = sector;
    return slate;
}

RouletteSlate& Spoke(Object& object, float radius) {
    Image& spoke = Art(object, "economy/wheel_divider", {9, kDiscRadius * radius});
    spoke.Mode = ImageMode::Stretch;
    // Hung by its top from the centre, the line runs down to the disc's edge: 0.88 * 235 = 206.8
    // long for a diameter of 470.
    spoke.Owner().Pivot = anchor::Top;
    return object.Add<RouletteSlate>();
}

/// The slate, and the place on the slice's middle line that is upright under the pointer.
std::pair<RouletteSlate_Text&, Object&> Front(Object& object, float distance) {
    auto& slate = object.Add<RouletteSlate_Text>();
    slate.Middle = object.AddChild("Middle");
    // At rest the place lies below the centre, upside down. Half a turn brings it up under the
    // pointer, where 180 + 180 degrees leave the picture upright.
    Object& place = UpsideDown(*slate.Middle);
    place.Position.y = -distance;
    return {slate, place};
}

RouletteSlate_Text& PrizeIcon(Object& object, const CurrencyLook& currency, float radius) {
    // The discount has no amount, and takes its room too.
    const bool alone = std::string_view(currency.Key) == RewardData::DISCOUNT_CURR_KEY;
    const auto [slate, place] = Front(object, (alone ? 0.58f : kIconRadius) * radius);
    slate.RewardImage = Art(place, currency.Icon, Vec2((alone ? 0.38f : 0.31f) * radius));
    // Not in order of size: the pushes give small, large, medium, whatever the currency.
    for (const char* coins : {"economy/coins_small", "economy/coins_large", "economy/coins_medium"}) {
        slate.CoinsSprites.push_back(Sprite::Load(coins));
    }
    return slate;
}

RouletteSlate_Text& PrizeAmount(Object& object, const CurrencyLook& currency, float radius) {
    const auto [slate, place] = Front(object, kAmountRadius * radius);
    // The discount still gets a slate, so its key is served in this pool too, but `RewardText`
    // stays unset.
    if (std::string_view(currency.Key) == RewardData::DISCOUNT_CURR_KEY) return slate;
    slate.RewardText = ValueLabel(place, "Amount", kTitle.Sized(34).In(kWhite));
    slate.RewardText->Owner().SizeDelta = {0.6f * radius, 44};
    return slate;
}

RoulettePoolSpawner& AddPools(Object& disc, float radius) {
    using std::placeholders::_1;
    auto& spawner = disc.Add<RoulettePoolSpawner>();
    // Slates of one kind share a parent, so that the kinds are layered as a whole: backs, spokes,
    // icons, amounts.
    Object &backs = disc.AddChild("Backs"), &spokes = disc.AddChild("Spokes");
    Object &icons = disc.AddChild("Icons"), &amounts = disc.AddChild("Amounts");
    for (const TierLook& tier : kTiers) {
        // `std::bind` copies the look and the radius, so the functions can be called after this
        // one has returned; `_1` is the object to dress.
        spawner.BackPool.push_back({tier.Key, std::bind(Back, _1, tier, radius), backs});
        spawner.BackTextPool.push_back({tier.Key, std::bind(Spoke, _1, radius), spokes});
    }
    for (const CurrencyLook& currency : kCurrencies) {
        spawner.FrontPool.push_back({currency.Key, std::bind(PrizeIcon, _1, currency, radius), icons});
        spawner.FrontTextPool.push_back(
            {currency.Key, std::bind(PrizeAmount, _1, currency, radius), amounts});
    }
    return spawner;
}

RouletteLight& AddLight(Object& ring, float turns, float radius) {
    Object& object = ring.AddChild("Light");
    // Clockwise from the top, since the sine gives x and the cosine y. With 18 lights and a radius
    // of 235, index 1 stands at 20 degrees, 216.2 from the centre, or about (73.9, 203.2).
    const float angle = glm::radians(360 * turns);
    object.Position = kLightRadius * radius * Vec3(std::sin(angle), std::cos(angle), 0);
    auto& light = object.Add<RouletteLight>();
    light.BackLight = Art(object, "economy/light_off", Vec2(0.13f * radius));
    light.FrontLight = Art(object, "economy/light_on", Vec2(0.15f * radius));
    return light;
}

void AddPointer(Object& parent, Roulette& wheel, float radius) {
    Object& pointer = Art(parent, "economy/wheel_pointer", {54, 72}).Owner();
    // The pivot is 0.66 up a picture 72 high, so 47.5 of it hang below. As the pivot sits at
    // radius + 2, the tip reaches 45.5 inward from the rim; with a radius of 235 that is 189.5
    // from the centre, or 0.81 of the radius.
    pointer.Pivot = {0.5f, 0.66f};
    pointer.Position.y = radius + 2;
    pointer.Add<RoulettePointer>().Wheel = wheel;
}

}  // namespace

Roulette& AddWheel(Object& parent, float diameter) {
    const float radius = diameter / 2;
    Object& object = parent.AddChild("Wheel").Place(anchor::Center, {}, Vec2(diameter));
    auto& wheel = object.Add<Roulette>();
    wheel.Rotator = object.AddChild("Disc");
    wheel.Rotator->Add<CanvasGroup>().DrawnAsOne = true;
    wheel.spawner = AddPools(*wheel.Rotator, radius);
    Art(object, "economy/wheel_rim", Vec2(diameter));
    Art(object, "economy/wheel_hub", Vec2(0.4f * radius));
    Object& ring = object.AddChild("Lights");
    for (int index = 0; index < kLights; ++index) {
        // Without the cast the division would be one of whole numbers, giving 0 for each index and
        // putting the lights on one spot.
        wheel.Lights.push_back(AddLight(ring, float(index) / kLights, radius));
    }
    AddPointer(object, wheel, radius);

    wheel.Curves = {Curve::Unit(Ease::Out)};
    wheel.AmountOfSpins = {2, 2};
    wheel.TimeToSpin = {3.2f, 3.6f};
    wheel.default_SpinDirection = RouletteDirection_internal::Left;
    wheel.InfiniteSpin = true;
    wheel.InfiniteSpin_Timeout = 2.5f;
    wheel.RotateFrecuency_Init = 0.5f;
    wheel.RotateFrecuency_Rotate = 0.1f;
    wheel.FinishFrecuency = 0.7f;
    return wheel;
}

}  // namespace screens
