#pragma once

#include <vector>

#include "engine/animation/Curve.h"
#include "engine/render/Drawable.h"
#include "engine/render/Sprite.h"

namespace engine {

/// Small sprites that are born, fly and fade in the world, on game time. Lengths are its object's local
/// units. Disabling it stops it and removes them all.
class ParticleSystem : public Drawable {
public:
    /// Without one, particles are squares.
    Sprite Picture;
    Color Tint;

    /// Particles a second while it emits.
    float Rate = 10;
    /// Particles at once on `Play`.
    int Burst = 0;
    /// Seconds.
    float Lifetime = 1;
    Rect SpawnArea;
    bool SpawnsOnEdge = false;
    /// Particles stay behind when the object moves, as a trail.
    bool LeavesTrail = false;

    /// Every particle starts with this velocity, plus up to `Scatter` in a random direction.
    Vec2 Velocity{0};
    float Scatter = 0;
    Vec2 Gravity{0};

    /// Each particle's side lies between these.
    float MinSize = 0.1f, MaxSize = 0.1f;
    /// Factors over the share of the lifetime that has passed, 0 to 1.
    Curve SizeOverLife{{0, 1}};
    Curve AlphaOverLife{{0, 1}, {1, 0}};

    void Play();
    /// Ends the emission; the particles live out their time.
    void Stop() { emitting_ = false; }
    bool IsEmitting() const { return emitting_; }
    int Count() const { return int(particles_.size()); }

    void Draw(DrawList& list) const override;

protected:
    void OnAnimate() override;
    void OnDisable() override;

private:
    struct Particle {
        Vec2 Position, Velocity;
        float Size;
        float Age = 0;
    };

    void Emit(int count);
    Vec2 SpawnPoint() const;
    /// Moves the particles of a trail back by as much as the object has moved.
    void FollowObject();

    std::vector<Particle> particles_;
    Affine lastToWorld_;
    float owed_ = 0;  // The fraction of a particle that the rate has left over.
    bool emitting_ = false;
};

}  // namespace engine
