/*
 * Flies a single coin as one coroutine. Fly places it at its start, lets Burst grow, drift and
 * brake it, waits, and then blends it along the curve to the target. Deactivating the object at
 * the end is what marks the coin as free for reuse.
 */
#include "game/economy/CurrencySystem/MoneyParticle.h"

#include "engine/core/Random.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Graphic.h"

namespace game {
namespace {

constexpr float kBrakeSeconds = 0.25f;

}  // namespace

void MoneyParticle::Animate(Path path, Action almostFinished, Action arrived) {
    // Ends any flight still running, so that two routines do not move the same object.
    StopAllRoutines();
    StartRoutine(Fly(std::move(path), std::move(almostFinished), std::move(arrived)));
}

void MoneyParticle::destroyThisCoin() {
    Owner().SetActive(false);
}

void MoneyParticle::SetImageAlpha(float alpha) {
    myImage->Tint.a = alpha;
}

Vec2 MoneyParticle::Random01() {
    return {Random::Range(-1.0f, 1.0f), Random::Range(-1.0f, 1.0f)};
}

Routine MoneyParticle::Fly(Path path, Action almostFinished, Action arrived) {
    if (myParticles) myParticles->Stop();
    MoveTo(path.startPosition);
    co_await Burst(Random01() * path.force, path.forceTime);
    if (myParticles) myParticles->Play();
    co_await RealSeconds(path.extraWait);

    // Read only after the burst, because the drift has carried the coin away from startPosition.
    const Vec2 from(Owner().WorldPosition());
    co_await Blend(path.moveTime, [&](float progress) {
        const float way = Clamp01(path.curve.Evaluate(progress));
        // The comparison is strict and way is clamped to 1, so an advance of 1 means
        // almostFinished is not called.
        if (way > path.advance) CallOnce(almostFinished);
        MoveTo(Lerp(from, path.targetPosition, way));
    });

    SetImageAlpha(0);
    MoveTo(path.targetPosition);
    if (myParticles) {
        myParticles->Stop();
        co_await Seconds(myParticles->Lifetime);
    }
    Call(arrived);
    destroyThisCoin();
}

Routine MoneyParticle::Burst(Vec2 velocity, float growSeconds) {
    co_await Blend(growSeconds, [&](float progress) {
        Owner().Scale = Vec2(progress);
        SetImageAlpha(progress);
        Drift(velocity);
    });
    co_await Blend(kBrakeSeconds, [&](float progress) {
        velocity *= 1 - progress;
        if (progress > 0) Drift(velocity);
    });
}

void MoneyParticle::Drift(Vec2& velocity) {
    // Dividing keeps the direction even for a large Drag: with Drag 4 and a frame of 0.5 s the
    // speed falls to a third, where a factor of 1 - 2 would reverse it.
    velocity /= 1 + Drag * Time::Delta();
    Owner().Position += Vec3(velocity * Time::Delta(), 0);
}

void MoneyParticle::MoveTo(Vec2 pixel) {
    Owner().SetWorldPosition({pixel, Owner().WorldPosition().z});
}

}  // namespace game
