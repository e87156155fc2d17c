#pragma once

#include "engine/animation/Curve.h"
#include "game/foundation/core/Singleton.h"

namespace game {

class MoneyParticle;

/// Which coins of a flight sound. A skip mode sounds the first, and then leaves out so many each time;
/// `Auto` leaves out one for every six coins.
enum class AnimateCoinsSoundMode { Auto = -2, All, FirstHalfCoins, Skip1, Skip2, Skip3, Skip4, Skip5, Skip6 };

/// One burst of coins.
struct CoinFlight {
    /// Screen pixels.
    Vec2 startPosition{0}, endPosition{0};
    /// At least two fly.
    int numberOfCoins = 2;
    /// Empty flies silently.
    std::string soundAlias;
    AnimateCoinsSoundMode soundCoinsMode = AnimateCoinsSoundMode::Auto;
    /// The share of its way after which a coin sounds.
    float oneCoinAlmosftFinishedAdvance = 0.8f;
    /// Called when the first coin arrives.
    Action firstCoinsCallback;
};

/// Pools the coins and runs their flights: they pop out, drift, stop, and fly to the target one by one.
class ParticleManager : public SingletonNonPersistant<ParticleManager> {
public:
    /// The template of a coin, which carries a `MoneyParticle`.
    std::string originalCoin;
    /// On an overlay canvas.
    Ref<Object> coinsParent;

    /// The fastest first push along each axis, in canvas units a second.
    float force = 1;
    /// Seconds in which a coin grows.
    float forceTime = 0.3f;
    /// Real seconds by which the last coin leaves after the first.
    float forceWait = 0.2f;
    /// Seconds of the way to the target.
    float moveTime = 0.2f;
    Curve moveCurve = Curve::Unit(Ease::Linear);

    /// How many coins fly for an amount; it grows with the amount's logarithm.
    static int AmountOfCoins(int amountGained);

    /// Flights that overlap share their end: the first to finish calls the callbacks of all.
    void AnimateCoins(const CoinFlight& flight, Action callback = {});
    /// The same, but never drops the callbacks that are waiting.
    void ForceAnimateCoins(const CoinFlight& flight, Action callback = {});
    /// A flight with a callback of its own.
    void Animate(const CoinFlight& flight, Action callback);
    bool isPlaying() const { return _Playing; }

    /// An active coin, from the pool if one is free. Throws `std::logic_error` without the coin's template.
    MoneyParticle& GiveMeCoin();
    void DestroyThisCoin(MoneyParticle& coin);

private:
    std::vector<Ref<MoneyParticle>> coinPool;
    Signal<> Callback;
    bool _Playing = false;
};

/// Whether the coin that is the `index`th, from 0, to near the target makes its sound.
bool CoinSounds(AnimateCoinsSoundMode mode, int numberOfCoins, int index);

}  // namespace game
