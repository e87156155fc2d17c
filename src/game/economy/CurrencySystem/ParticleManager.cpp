/*
 * Launches bursts of coins from a pool and reports when a burst has landed. AnimateCoins and
 * ForceAnimateCoins gather their callbacks in one shared signal, while Animate sends out the coins
 * and calls back once the last of its own has arrived. The coins of a flight share a pair of
 * counters, which pick the sounds, the first arrival and the end.
 */
#include "game/economy/CurrencySystem/ParticleManager.h"

#include "engine/scene/Templates.h"
#include "game/economy/CurrencySystem/MoneyParticle.h"
#include "game/presentation/SoundFrameWork/SoundSystem.h"

namespace game {

bool CoinSounds(AnimateCoinsSoundMode mode, int numberOfCoins, int index) {
    constexpr int kCoinsPerSkip = 6;
    switch (mode) {
        case AnimateCoinsSoundMode::All: return true;
        case AnimateCoinsSoundMode::FirstHalfCoins: return index < std::max(numberOfCoins / 2, 1);
        case AnimateCoinsSoundMode::Auto:
            // With 12 coins the step is 12 / 6 + 1 = 3, so coins 0, 3, 6 and 9 sound.
            return index % (std::max(numberOfCoins, 0) / kCoinsPerSkip + 1) == 0;
        // The skip modes rely on their enum values: Skip1 is 1, giving a step of 2.
        default: return index % (static_cast<int>(mode) + 1) == 0;
    }
}

int ParticleManager::AmountOfCoins(int amountGained) {
    int coins = 2;
    // Each further coin covers a step about a tenth larger, rounded up. For 3 the steps are 1 and
    // 2, which makes 4 coins; zero or less gives 2. The 64-bit sum cannot overflow near the top of
    // int.
    for (std::int64_t sum = 0, step = 1; sum < amountGained; ++coins) {
        sum += step;
        // Single precision on purpose: in double, 50 * 1.1 rounds up to 56.
        step = static_cast<std::int64_t>(std::ceil(static_cast<float>(step) * 1.1f));
    }
    return coins;
}

void ParticleManager::AnimateCoins(const CoinFlight& flight, Action callback) {
    // Drops callbacks left over from earlier, but only while no flight is marked as playing;
    // otherwise they wait for the shared end.
    if (!_Playing) Callback.Clear();
    ForceAnimateCoins(flight, std::move(callback));
}

void ParticleManager::ForceAnimateCoins(const CoinFlight& flight, Action callback) {
    if (callback) Callback.AddUnowned(std::move(callback));
    Animate(flight, WhileAlive(this, [this] { Callback.RaiseAndClear(); }));
}

void ParticleManager::Animate(const CoinFlight& flight, Action callback) {
    struct Counts {
        int Passed = 0, Arrived = 0;
    };
    // Shared ownership, because each coin gets copies of the actions and uses them after this
    // method has returned.
    const auto counts = std::make_shared<Counts>();
    const int coins = std::max(flight.numberOfCoins, 2);
    _Playing = true;

    MoneyParticle::Path path{.startPosition = flight.startPosition,
                             .targetPosition = flight.endPosition,
                             .force = force,
                             .forceTime = forceTime,
                             .moveTime = moveTime,
                             .curve = moveCurve,
                             .advance = flight.oneCoinAlmosftFinishedAdvance};
    const Action onAlmostFinished = [flight, counts] {
        // Counts coins in the order they pass the mark, not in the order they were launched.
        const bool sounds = CoinSounds(flight.soundCoinsMode, flight.numberOfCoins, counts->Passed++);
        if (sounds && !flight.soundAlias.empty()) SoundSystem::Play(flight.soundAlias);
    };
    const Action onArrived = WhileAlive(this, [=, this] {
        if (counts->Arrived == 0) Call(flight.firstCoinsCallback);
        if (++counts->Arrived < coins) return;
        _Playing = false;
        Call(callback);
    });
    for (int index = 0; index < coins; ++index) {
        // Spreads the departures evenly: 5 coins and a forceWait of 0.2 give 0, 0.05, 0.1, 0.15
        // and 0.2. The minimum of two coins keeps the divisor above zero.
        path.extraWait = forceWait * static_cast<float>(index) / static_cast<float>(coins - 1);
        GiveMeCoin().Animate(path, onAlmostFinished, onArrived);
    }
}

MoneyParticle& ParticleManager::GiveMeCoin() {
    auto coin = std::ranges::find_if(coinPool, [](const auto& each) { return !each->Owner().ActiveSelf(); });
    if (coin == coinPool.end()) {
        const Ref<Object> made = Templates::Instantiate(originalCoin, *coinsParent, false);
        coin = coinPool.insert(coin, made->Get<MoneyParticle>());
    }
    (*coin)->Owner().SetActive(true);
    return **coin;
}

void ParticleManager::DestroyThisCoin(MoneyParticle& coin) {
    coin.destroyThisCoin();
}

}  // namespace game
