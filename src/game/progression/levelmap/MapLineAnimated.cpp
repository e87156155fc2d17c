#include "game/progression/levelmap/MapLineAnimated.h"

#include "engine/scene/Object.h"

namespace game {
namespace {

/// The pattern creeps about a line's unit in this time, so it moves in steps of that length: smoother would
/// look the same and cost a repainting of the whole line in every frame.
constexpr float kStepSeconds = 0.1f;
/// A step comes this much before its beat, so that it falls in the frame of a decoration on the same beat
/// however late that frame wakes.
constexpr float kAheadOfBeat = 0.002f;

RealSeconds ToNextStep() {
    return RealSeconds(float(Time::NextBeat(kStepSeconds) - Time::RealNow()) - kAheadOfBeat);
}

}  // namespace

void MapLineAnimated::OnEnable() {
    if (!line) line = Owner().Get<LineGraphic>();
    if (Animate) StartAnimating();
}

void MapLineAnimated::StartAnimating() {
    const float factor = line->LineList ? 2 : 1;
    const float velocity = direction == AnimateLine2DDirection::Backwards ? -speed : speed;
    RestartRoutine(animRoutine_, Run(line->Length() * factor, velocity * factor));
}

Routine MapLineAnimated::Run(float range, float velocity) {
    for (double last = Time::RealNow(); Animate && range > 0; co_await ToNextStep()) {
        SetOffset(glm::mod(offset() + velocity * float(Time::RealNow() - last), range));
        last = Time::RealNow();
    }
}

}  // namespace game
