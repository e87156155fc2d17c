#pragma once

#include "engine/animation/Curve.h"
#include "game/Prelude.h"

namespace engine {
class Graphic;
class ParticleSystem;
}  // namespace engine

namespace game {

/// One flying coin. Its object is inactive while it waits in the pool.
class MoneyParticle : public Component {
public:
    /// In the units of `ParticleManager` and `CoinFlight`.
    struct Path {
        Vec2 startPosition{0}, targetPosition{0};
        float force = 0;
        float forceTime = 0;
        float extraWait = 0;
        float moveTime = 0;
        Curve curve;
        /// The share of the way after which the coin is almost finished.
        float advance = 1;
    };

    Ref<Graphic> myImage;
    /// Optional. It plays once the coin has stopped, and the arrival waits until it has faded.
    Ref<ParticleSystem> myParticles;
    /// The share of its speed that the drifting coin loses in a second; may exceed 1.
    float Drag = 0;

    /// Starts anew. After `arrived` the coin returns to the pool.
    void Animate(Path path, Action almostFinished, Action arrived);
    void destroyThisCoin();
    void SetImageAlpha(float alpha);
    /// Each component lies between -1 and 1.
    static Vec2 Random01();

private:
    Routine Fly(Path path, Action almostFinished, Action arrived);
    Routine Burst(Vec2 velocity, float growSeconds);
    void Drift(Vec2& velocity);
    void MoveTo(Vec2 pixel);
};

}  // namespace game
