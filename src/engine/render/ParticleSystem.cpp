/*
 * Simulates particles in the object's local space and draws them as one mesh. `Play` adds the
 * burst and raises the flag that lets `OnAnimate` emit at the rate; living particles are aged,
 * moved and removed there even when it is down. Both call `FollowObject` before they emit, so that
 * a new particle is not shifted by a move from before its birth.
 */
#include "engine/render/ParticleSystem.h"

#include <random>

#include "engine/core/Time.h"
#include "engine/render/DrawList.h"
#include "engine/scene/Object.h"

namespace engine {
namespace {

/// 0 to 1. Not from the game's generator, so that decoration does not change what a seed deals.
float Chance() {
    static std::minstd_rand generator;
    return std::uniform_real_distribution<float>()(generator);
}

}  // namespace

void ParticleSystem::Play() {
    FollowObject();
    emitting_ = true;
    Emit(Burst);
}

void ParticleSystem::OnAnimate() {
    if (!emitting_ && particles_.empty()) return;
    FollowObject();
    const float seconds = Time::Delta();
    for (Particle& particle : particles_) {
        particle.Age += seconds;
        particle.Velocity += Gravity * seconds;
        particle.Position += particle.Velocity * seconds;
    }
    std::erase_if(particles_, [&](const Particle& particle) { return particle.Age >= Lifetime; });
    if (!emitting_) return;

    // At a rate of 10, frames of 0.0625 s owe 0.625 at first, which emits none, then 1.25, which
    // emits one and carries 0.25 over.
    owed_ += Rate * seconds;
    Emit(int(owed_));
    owed_ -= std::floor(owed_);
}

void ParticleSystem::OnDisable() {
    Stop();
    particles_.clear();
}

void ParticleSystem::FollowObject() {
    if (!LeavesTrail) return;
    const Affine toWorld = Owner().LocalToWorld();
    // Read from the right: old local space to world, then world to new local space.
    const Affine shift = toWorld.Inverse() * lastToWorld_;
    for (Particle& particle : particles_) particle.Position = shift * particle.Position;
    lastToWorld_ = toWorld;
}

void ParticleSystem::Emit(int count) {
    for (int made = 0; made < count; ++made) {
        const float angle = glm::radians(360 * Chance());
        // The square root spreads the scatter evenly over the disc: a draw of 0.25 gives half the
        // radius, which encloses a quarter of the area.
        const Vec2 scatter = Vec2(std::cos(angle), std::sin(angle)) * Scatter * std::sqrt(Chance());
        particles_.push_back({SpawnPoint(), Velocity + scatter, Lerp(MinSize, MaxSize, Chance())});
    }
}

Vec2 ParticleSystem::SpawnPoint() const {
    Vec2 share{Chance(), Chance()};
    if (SpawnsOnEdge) {
        // Longer edges get more: an area 3 wide and 1 high puts about three in four particles on
        // its level edges. Rounding `across` then picks one of the two.
        const bool onLevelEdge = Chance() * (SpawnArea.width + SpawnArea.height) < SpawnArea.width;
        float& across = onLevelEdge ? share.y : share.x;
        across = std::round(across);
    }
    return SpawnArea.Min() + SpawnArea.Size() * share;
}

// One mesh, so that all sizes share a texture and move by fractions of a pixel.
void ParticleSystem::Draw(DrawList& list) const {
    Mesh mesh;
    for (const Particle& particle : particles_) {
        const float life = particle.Age / Lifetime;
        mesh.AddQuad(Rect::Around(particle.Position, Vec2(particle.Size * SizeOverLife.Evaluate(life))),
                     Tint.WithAlpha(Tint.a * AlphaOverLife.Evaluate(life)));
    }
    list.AddMesh(std::move(mesh), Picture, Vec2(MaxSize));
}

}  // namespace engine
