/*
 * Compares the slice under the pointer with the last one seen: a change knocks the pointer against
 * the disc's motion, otherwise it sinks back to upright.
 */
#include "game/economy/roulette/RoulettePointer.h"

#include "game/economy/roulette/Roulette.h"

namespace game {
namespace {

constexpr float kKnockDegrees = 26;
constexpr float kReturnDegreesPerSecond = 170;

}  // namespace

void RoulettePointer::OnAnimate() {
    const float angle = Wheel->RotatorZ();
    // The shortest signed turn, so 359 to 2 counts as +3.
    const float turned = std::remainder(angle - std::exchange(lastAngle_, angle), 360.f);
    // Slices count from the bottom, hence the extra 180 degrees.
    const int slice = int(std::fmod(540 - angle, 360.f) / 360 * float(Wheel->myTable().Loots.size()));
    float& tilt = Owner().Rotation;
    if (std::exchange(slice_, slice) != slice && Wheel->Rotating() != RotationState::Stopped) {
        tilt = std::copysign(kKnockDegrees, -turned);
    } else {
        tilt -= std::copysign(std::min(std::abs(tilt), kReturnDegreesPerSecond * Time::Delta()), tilt);
    }
}

}  // namespace game
