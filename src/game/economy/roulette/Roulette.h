#pragma once

#include "engine/animation/Curve.h"
#include "game/economy/roulette/Roulette_Loot_Table.h"
#include "game/foundation/core/RangedFloat.h"
#include "game/foundation/core/RangedInt.h"

namespace game {

class LocalizationText;
class RouletteLight;
class RoulettePoolSpawner;
class TButton;

/// A right spin makes the disc's angle grow.
enum class RouletteDirection { Random, Right, Left, Default };
enum class RouletteDirection_internal { Random, Right, Left };
enum class RotationState { Stopped, Infinte, Finite };

/// One spin. Its result is drawn before the disc moves.
struct RouletteAnimData {
    using FinishCallback = std::function<void(float spinResult, const Roulette_Loot& loot, int tableID)>;

    bool SpinToRight = false;
    /// The point of the disc, 0 to 1, that comes to rest under the pointer.
    float SpinResult = 0;
    /// The number, 0 to 1, that decides the loot.
    float DataSpinResult = 0;
    /// The disc's angle at the start.
    float Offset = 0;
    float TotalDegrees = 0;
    Curve AnimCurve;
    float TimeToSpin = 0;
    /// The share of the time that counts as gone at the start.
    float CounterStartsAt = 0;
    int AmountOfSpins = 0;
    FinishCallback OnFinish;
};

/// The wheel: a disc with a slice for each loot, under a pointer at the top, in a ring of lights. Times are
/// seconds of game time.
class Roulette : public Component {
public:
    /// Both optional.
    Ref<LocalizationText> textBtn;
    Ref<TButton> _spinButton;
    Ref<Object> Rotator;
    Ref<RoulettePoolSpawner> spawner;

    /// The first leads from the share of a spin's time to the share of its turn.
    std::vector<Curve> Curves;
    RangedInt AmountOfSpins;
    RangedFloat TimeToSpin;
    RouletteDirection_internal default_SpinDirection = RouletteDirection_internal::Random;
    /// The disc keeps its speed until `Spin` is called again or the time-out, if above 0, has passed.
    bool InfiniteSpin = false;
    float InfiniteSpin_Timeout = 5;
    /// All slices have one size, whatever their chances; the disc may then rest in the middle of one.
    bool AutoSizeUI = true;
    bool AutoSizeUI_MiddleSlice = true;

    /// In ring order.
    std::vector<Ref<RouletteLight>> Lights;
    /// A step of the lights while the disc waits and while it turns, and a blink after it has stopped.
    float RotateFrecuency_Init = 1.5f;
    float RotateFrecuency_Rotate = 0.3f;
    float FinishFrecuency = 2;

    /// Builds the disc for a level's loot table. A spin that is running is dropped.
    void Initialize(int levelID);
    /// Starts a spin, or brakes an endless one; does nothing while one is running out, or without a disc.
    const RouletteAnimData& Spin(RouletteAnimData::FinishCallback OnFinish, Action OnInfiniteStops,
                                 RouletteDirection direction);

    RotationState Rotating() const { return rotating_; }
    const Roulette_Loot_Table& myTable() const { return table_; }
    /// The disc's angle, 0 to 360. Setting it ticks when the disc turns fast.
    float RotatorZ() const;
    void SetRotatorZ(float degrees);

    bool GetRightDirection(RouletteDirection direction) const;
    void CalculateSpinResult(bool equalSlices, RouletteAnimData& data) const;
    float CalculateAmountOfDegrees(bool SpinToRight, float spinResult, int amountOfSpins) const;
    /// Degrees a second.
    static float calculateSpeedFromCurvePoint(const Curve& curve, float curvePoint, float TotalDegrees,
                                              float TotalTime);

    // Each replaces the lights' last pattern.
    void initLights_STATE(bool upwards);
    void rotateLights_STATE(bool upwards);
    void finishLights_STATE();

protected:
    void OnDisable() override;

private:
    void StopTurning();
    void AddSlice(const Roulette_Loot& loot, float rotation, float size);
    void StartSpin(RouletteAnimData::FinishCallback onFinish, Action onInfiniteStops, bool toRight);
    void AimFromHere();
    void Brake();
    void TimeOut(const Action& onInfiniteStops);
    Routine TurnEndlessly();
    Routine TurnToResult();
    Routine _ligths_rotate(float stepTime, bool upwards);
    Routine _ligths_alternate(float period);

    bool initialized = false;
    Roulette_Loot_Table table_;
    RotationState rotating_ = RotationState::Stopped;
    RouletteAnimData LastAnimationData;
    RoutineHandle turning_, timeout_, lights_;

    float currentRotZ = 0;
    /// Degrees since the last tick, and frames before there may be another.
    float deltaSoundZ = 0;
    int soundFrame = 0;
};

}  // namespace game
