/*
 * Runs a prize wheel: it lays out a slice for each loot, turns to a drawn result and reports the
 * loot won. Initialize must come first, since Spin starts nothing without it. The result is drawn
 * when a spin starts; an endless spin then turns at a steady speed until another Spin or the
 * timeout brakes it, which plans a new path to the same result. LastAnimationData carries the plan
 * between these steps, and the rotation state decides what a call to Spin means.
 */
#include "game/economy/roulette/Roulette.h"

#include "engine/core/Log.h"
#include "game/economy/roulette/RouletteLight.h"
#include "game/economy/roulette/RouletteLootManager.h"
#include "game/economy/roulette/RoulettePoolSpawner.h"
#include "game/presentation/SoundFrameWork/SoundSystem.h"
#include "game/presentation/TavloLocalization/LocalizationText.h"
#include "game/toolkit/ui/TButton.h"

namespace game {
namespace {

constexpr float kStartAngle = 30;
/// Turns by which the backs of all slices together overlap.
constexpr float kSliceOverlap = 0.0014f;
/// An endless spin has about the speed of this first part of the curve.
constexpr float kEndlessCurvePoint = 0.1f;
constexpr float kTickDegrees = 60;
constexpr float kTickDegreesInFrame = 5;
constexpr int kTickCoolDownFrames = 3;
constexpr int kLitOneIn = 3;

// Gives an angle from 0 up to 360 for negative input too, where fmod would keep the sign: -30
// becomes 330.
float WithinTurn(float degrees) {
    return degrees - 360 * std::floor(degrees / 360);
}

std::string TierKey(const Roulette_Loot& loot, const RewardData* reward) {
    const bool discount = reward && reward->Currency_Key == RewardData::DISCOUNT_CURR_KEY;
    return discount ? "TD" : "T" + std::to_string(loot.Tier);
}

}  // namespace

void Roulette::Initialize(int levelID) {
    StopTurning();
    table_ = RouletteLootManager::GetLootTable(levelID);
    Rotator->Rotation = currentRotZ = kStartAngle;
    deltaSoundZ = 0;
    soundFrame = 0;
    initLights_STATE(false);
    if (textBtn) textBtn->Translate("<TOUCH_TO_SPIN>");

    spawner->RemoveAll();
    float start = 0;
    for (const Roulette_Loot& loot : table_.Loots) {
        // Sizes are fractions of a turn. Four equal slices start at 0, 90, 180 and 270 degrees;
        // chances of 0.5, 0.3 and 0.2 start at 0, 180 and 288.
        const float size = AutoSizeUI ? 1 / float(table_.Loots.size()) : loot.Chances_float();
        AddSlice(loot, start * 360, size);
        start += size;
    }
    initialized = true;
    if (_spinButton) _spinButton->SetInteractable(true);
}

void Roulette::AddSlice(const Roulette_Loot& loot, float rotation, float size) {
    const RewardData* reward = loot.Reward();
    const std::string tier = TierKey(loot, reward);
    for (RouletteSlate* back : {spawner->GiveMeBack(tier), spawner->GiveMeBack_Text(tier)}) {
        // Only the backs get the extra width; the fronts below keep the exact size.
        if (back) back->Initialize(rotation, size + kSliceOverlap / float(table_.Loots.size()));
    }
    // A loot without a reward still has its back, so its part of the wheel is not left out.
    if (!reward) return;
    const std::string& type = reward->Currency_Key;
    for (RouletteSlate_Text* front : {spawner->GiveMeFront(type), spawner->GiveMeFront_Text(type)}) {
        if (front) front->Initialize(rotation, loot, size);
    }
}

void Roulette::OnDisable() {
    initialized = false;
    StopTurning();
    if (spawner) spawner->RemoveAll();
}

// A spin cut off here does not call its OnFinish. The state is reset by hand because the stopped
// routine no longer gets to do it.
void Roulette::StopTurning() {
    turning_.Stop();
    timeout_.Stop();
    rotating_ = RotationState::Stopped;
}

// At rest this starts a spin, during an endless spin it brakes, and during the final turn it does
// nothing. A braking call has its own OnInfiniteStops called, but its OnFinish is ignored: the one
// from the starting call is kept.
const RouletteAnimData& Roulette::Spin(RouletteAnimData::FinishCallback OnFinish, Action OnInfiniteStops,
                                       RouletteDirection direction) {
    if (rotating_ == RotationState::Infinte) {
        Call(OnInfiniteStops);
        Brake();
    } else if (rotating_ == RotationState::Stopped && initialized && !table_.Loots.empty()) {
        StartSpin(std::move(OnFinish), std::move(OnInfiniteStops), GetRightDirection(direction));
    }
    return LastAnimationData;
}

void Roulette::StartSpin(RouletteAnimData::FinishCallback onFinish, Action onInfiniteStops, bool toRight) {
    RouletteAnimData& spin = LastAnimationData = {.SpinToRight = toRight};
    spin.AnimCurve = Curves.empty() ? Curve::Unit(Ease::Out) : Curves.front();
    CalculateSpinResult(AutoSizeUI, spin);
    spin.AmountOfSpins = AmountOfSpins.GetRandomValue();
    spin.OnFinish = std::move(onFinish);
    spin.TimeToSpin = TimeToSpin.GetRandomValue();
    // Has to follow the draw and the number of turns, as the path is computed from both.
    AimFromHere();

    if (textBtn) textBtn->Translate("<TOUCH_TO_STOP>");
    rotateLights_STATE(!toRight);
    if (InfiniteSpin && InfiniteSpin_Timeout > 0) {
        timeout_ = After(InfiniteSpin_Timeout, [this, onInfiniteStops] { TimeOut(onInfiniteStops); });
    }
    RestartRoutine(turning_, InfiniteSpin ? TurnEndlessly() : TurnToResult());
}

void Roulette::AimFromHere() {
    RouletteAnimData& spin = LastAnimationData;
    spin.Offset = RotatorZ();
    spin.TotalDegrees = CalculateAmountOfDegrees(spin.SpinToRight, spin.SpinResult, spin.AmountOfSpins);
}

// The wheel has moved on since the start, so the path is planned again from the present angle.
// Stopping the timeout keeps it from braking a second time.
void Roulette::Brake() {
    timeout_.Stop();
    AimFromHere();
    RestartRoutine(turning_, TurnToResult());
}

// Here the callback runs after braking has begun, whereas in Spin it runs before. The button stays
// disabled until Initialize enables it.
void Roulette::TimeOut(const Action& onInfiniteStops) {
    Brake();
    if (_spinButton) _spinButton->SetInteractable(false);
    Call(onInfiniteStops);
}

Routine Roulette::TurnEndlessly() {
    rotating_ = RotationState::Infinte;
    const RouletteAnimData& spin = LastAnimationData;
    const float speed =
        calculateSpeedFromCurvePoint(spin.AnimCurve, kEndlessCurvePoint, spin.TotalDegrees, spin.TimeToSpin);
    while (true) {
        SetRotatorZ(WithinTurn(RotatorZ() + (spin.SpinToRight ? speed : -speed) * Time::Delta()));
        co_await NextFrame();
    }
}

Routine Roulette::TurnToResult() {
    rotating_ = RotationState::Finite;
    const RouletteAnimData spin = LastAnimationData;
    const float sign = spin.SpinToRight ? 1 : -1;
    const auto turnTo = [&](float progress) {
        // The offset carries the sign twice, so that progress 0 gives the present angle in both
        // directions and the wheel does not jump.
        SetRotatorZ(sign * std::fmod(progress * spin.TotalDegrees + sign * spin.Offset, 360.f));
    };
    for (float elapsed = spin.CounterStartsAt * spin.TimeToSpin; elapsed < spin.TimeToSpin;
         elapsed += Time::Delta()) {
        turnTo(spin.AnimCurve.Evaluate(elapsed / spin.TimeToSpin));
        co_await NextFrame();
    }
    // The loop ends short of progress 1, so the last call sets the exact end angle. The count of 2
    // keeps that call from ticking.
    soundFrame = 2;
    turnTo(1);

    // The loot follows from the raw draw, not from the angle, so equal slices leave the chances as
    // they are in the table.
    const Roulette_Loot loot = table_.Loots[table_.IndexOfDraw(spin.DataSpinResult)];
    rotating_ = RotationState::Stopped;
    finishLights_STATE();
    SoundSystem::Play("Reward");
    Call(spin.OnFinish, spin.SpinResult, loot, table_.ID);
}

float Roulette::RotatorZ() const {
    return WithinTurn(Rotator->Rotation);
}

// A tick needs a difference of 5 degrees in this call and a sum of 60 since the last tick. The sum
// also grows during the three calls of cool-down: at a steady 20 degrees a call, ticks come every
// fourth call, at 10 every sixth.
void Roulette::SetRotatorZ(float degrees) {
    const float delta = std::abs(std::abs(degrees) - currentRotZ);
    currentRotZ = std::abs(degrees);
    deltaSoundZ += delta;
    if (soundFrame > 0) {
        --soundFrame;
    } else if (delta >= kTickDegreesInFrame && deltaSoundZ >= kTickDegrees) {
        soundFrame = kTickCoolDownFrames;
        SoundSystem::Play("RuletaTic");
        deltaSoundZ = 0;
    }
    Rotator->Rotation = degrees;
}

bool Roulette::GetRightDirection(RouletteDirection direction) const {
    // The configured direction may itself be Random, so it is put in before that test.
    if (direction == RouletteDirection::Default) direction = RouletteDirection(default_SpinDirection);
    if (direction == RouletteDirection::Random) return Random::Value() > 0.5f;
    return direction != RouletteDirection::Left;
}

void Roulette::CalculateSpinResult(bool equalSlices, RouletteAnimData& data) const {
    data.SpinResult = data.DataSpinResult = Random::Value();
    if (equalSlices) {
        const float withinSlice = AutoSizeUI_MiddleSlice ? 0.5f : Random::Value();
        // Moves the angle into the drawn loot's slice: index 2 of 4 with 0.5 gives 0.625, or 225
        // degrees. The raw draw stays in DataSpinResult.
        data.SpinResult =
            (float(table_.IndexOfDraw(data.DataSpinResult)) + withinSlice) / float(table_.Loots.size());
    }
    Log::Info("result: " + std::to_string(data.DataSpinResult));
}

// Both directions end at 180 degrees minus the result's angle. For a result of 0.25, 3 turns and a
// wheel at 30, right gives 270 + 1080 - 180 + 330 = 1500 and left 90 + 1080 - 180 + 30 = 1020;
// from 30, both stop at 90.
float Roulette::CalculateAmountOfDegrees(bool SpinToRight, float spinResult, int amountOfSpins) const {
    const auto along = [&](float degrees) { return SpinToRight ? 360 - degrees : degrees; };
    return along(spinResult * 360) + 360 * float(amountOfSpins) - 180 + along(RotatorZ());
}

// The average speed up to the curve point, raised by a quarter through the 0.8. A curve value of
// 0.2 at point 0.1, with 1500 degrees in 5 seconds, gives 300 / 0.4 = 750 degrees a second.
float Roulette::calculateSpeedFromCurvePoint(const Curve& curve, float curvePoint, float TotalDegrees,
                                             float TotalTime) {
    return TotalTime > 0 ? curve.Evaluate(curvePoint) * TotalDegrees / (TotalTime * 0.8f * curvePoint) : 0;
}

void Roulette::initLights_STATE(bool upwards) {
    RestartRoutine(lights_, _ligths_rotate(RotateFrecuency_Init, upwards));
}

void Roulette::rotateLights_STATE(bool upwards) {
    RestartRoutine(lights_, _ligths_rotate(RotateFrecuency_Rotate, upwards));
}

void Roulette::finishLights_STATE() {
    RestartRoutine(lights_, _ligths_alternate(FinishFrecuency));
}

Routine Roulette::_ligths_rotate(float stepTime, bool upwards) {
    const int count = int(Lights.size());
    if (count == 0) co_return;
    // Adding count - 1 steps back by one without the index going negative.
    for (int first = 0;; first = (first + (upwards ? 1 : count - 1)) % count) {
        for (int step = 0; step < count; ++step) {
            // The second condition keeps lit lights at least three apart where the ring closes: of
            // 10 lights, steps 0, 3 and 6 are lit, but not 9, which is next to 0.
            Lights[(first + step) % count]->TurnLight(step % kLitOneIn == 0 && step + kLitOneIn <= count);
        }
        co_await Seconds(stepTime);
    }
}

Routine Roulette::_ligths_alternate(float period) {
    for (bool on = false;; on = !on) {
        for (const auto& light : Lights) light->TurnLight(on);
        co_await Seconds(period / 2);
    }
}

}  // namespace game
