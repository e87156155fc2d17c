#include "game/progression/levelmap/MapLineAnimated.h"

#include "engine/scene/Object.h"

namespace game {
namespace {

/// The pattern creeps a pixel or so in this time, so a screen at rest need not show it more often.
constexpr float kStepSeconds = 0.1f;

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
    while (Animate && range > 0) {
        SetOffset(glm::mod(offset() + velocity * Time::RealDelta(), range));
        co_await NextFrame(kStepSeconds);
    }
}

}  // namespace game
