/*
 * Changes balances and shows the change on labels and with flying coins. Reads and relative
 * changes go through `SeededBalance`, which adds a missing starting amount first. The balance is
 * changed before any animation starts, because labels count towards the balance they read at that
 * moment. With coins, the count waits for the first one to arrive; without them, it starts at
 * once.
 */
#include "game/economy/CurrencySystem/CurrencyManager_Template.h"

#include <limits>

#include "engine/ui/Canvas.h"
#include "game/economy/CurrencySystem/CurrencyUI.h"
#include "game/economy/CurrencySystem/ParticleManager.h"
#include "game/foundation/core/Trace.h"

namespace game {
namespace {

int Saturated(std::int64_t sum) {
    using Limits = std::numeric_limits<int>;
    // Clamping has to come before the cast. A balance of 2147483647 plus 5 arrives as 2147483652
    // and becomes 2147483647 again.
    return static_cast<int>(std::clamp<std::int64_t>(sum, Limits::min(), Limits::max()));
}

void ShowAtOnce(const std::string& type) {
    if (CurrencyUI* label = CurrencyUI::GetInstance(type)) label->InstantUpdate();
}

/// `callback` is called when the first label has finished.
void CountOnLabels(const std::string& type, float seconds, Action callback) {
    // Each label gets its own copy of `once`, but the copies share one action, so the callback is
    // used up by the first label to finish. Without labels it is not called.
    const Action once = [shared = std::make_shared<Action>(std::move(callback))] { CallOnce(*shared); };
    CurrencyUI::DoForeach(type, [&](CurrencyUI& label) { label.UpdateAndAnimate(seconds, once); });
}

/// Null when no coins are to fly, or cannot.
ParticleManager* ParticlesFor(const CurrencyAnimation& animation, bool hasLabel) {
    if (!animation.AnimateParticles) return nullptr;
    // Without an end point the coins need a label to fly to. The caller passes a label only when
    // `AnimateCurrencyUI` is set, so otherwise the end point must be given.
    if (animation.Particles_StartPoint && (animation.Particles_EndPoint || hasLabel))
        return ParticleManager::i();
    Trace::LogWarning(
        "CurrencyManager: Se está intentanto animar particula de monedas, pero no tengo punto inicial y/o "
        "final");
    return nullptr;
}

}  // namespace

void CurrencyManager_Template::Initialize(std::shared_ptr<const CurrencySettings> settings) {
    // Null keeps the present settings, so `_settings` is never null and is used elsewhere without
    // a check.
    if (settings) _settings = std::move(settings);
}

int* CurrencyManager_Template::SeededBalance(const std::string& type) {
    SerializedCurrencyDictionary* balances = currentCurrency();
    if (!balances) return nullptr;
    const int* initial = _settings->InitialCurrencies.Find(type);
    // An existing balance is left alone, even at 0, so a spent currency is not granted again. The
    // lookup below comes after the insertion and therefore finds the new entry.
    if (initial && !balances->ContainsKey(type)) balances->Add(type, *initial);
    return balances->Find(type);
}

int CurrencyManager_Template::GetCurrency(const std::string& type) {
    const int* balance = SeededBalance(type);
    return balance ? *balance : kNoBalance;
}

void CurrencyManager_Template::SetCurrency(const std::string& type, int amount) {
    if (SerializedCurrencyDictionary* balances = currentCurrency()) balances->Set(type, amount);
}

void CurrencyManager_Template::_AddCurrency(const std::string& type, int amount) {
    // One operand is widened first, so the sum is formed in 64 bits and cannot overflow before it
    // is clamped.
    if (int* balance = SeededBalance(type)) *balance = Saturated(std::int64_t{*balance} + amount);
}

bool CurrencyManager_Template::_RemoveCurrency(const std::string& type, int amount) {
    int* balance = SeededBalance(type);
    // A balance equal to the amount is enough and leaves 0.
    if (!balance || *balance < amount) return false;
    *balance = Saturated(std::int64_t{*balance} - amount);
    return true;
}

const SerializedCurrencyDictionary& CurrencyManager_Template::GetInitalCurrency_Dictionary() const {
    return _settings->InitialCurrencies;
}

int CurrencyManager_Template::GetCurrency_initial(const std::string& type) const {
    // Reads the settings only; the player's balance is neither looked at nor seeded.
    return _settings->InitialCurrencies.ValueOr(type, kNoBalance);
}

int CurrencyManager_Template::GetCost(const std::string& costAlias) const {
    return _settings->Costs.ValueOr(costAlias);
}

void CurrencyManager_Template::AddCurrency_UpdateUIInstant(const std::string& type, int amount) {
    _AddCurrency(type, amount);
    ShowAtOnce(type);
}

bool CurrencyManager_Template::RemoveCurrency_UpdateUIInstant(const std::string& type, int amount) {
    if (!_RemoveCurrency(type, amount)) return false;
    ShowAtOnce(type);
    return true;
}

bool CurrencyManager_Template::RemoveCurrency_UpdateUIInstant(const std::string& type,
                                                              const std::string& costAlias) {
    const int cost = GetCost(costAlias);
    // An unknown alias also costs 0, so refusing 0 keeps a misspelt alias from passing as a free
    // purchase.
    return cost != 0 && RemoveCurrency_UpdateUIInstant(type, cost);
}

bool CurrencyManager_Template::RemoveCurrency_UpdateUIAnimate(const std::string& type, int amount,
                                                              bool animateCurrencyUI, float animationTime,
                                                              Action callback) {
    if (!_RemoveCurrency(type, amount)) return false;
    // Without the animation the callback is dropped, though the amount has been removed and the
    // result is true.
    if (animateCurrencyUI) CountOnLabels(type, animationTime, std::move(callback));
    return true;
}

bool CurrencyManager_Template::RemoveCurrency_UpdateUIAnimate(const std::string& type,
                                                              const std::string& costAlias,
                                                              bool animateCurrencyUI, float animationTime,
                                                              Action callback) {
    const int cost = GetCost(costAlias);
    return cost != 0 &&
           RemoveCurrency_UpdateUIAnimate(type, cost, animateCurrencyUI, animationTime, std::move(callback));
}

void CurrencyManager_Template::AddCurrency_UpdateUIAnimate(const std::string& type, int amount,
                                                           const CurrencyAnimation& animation) {
    _AddCurrency(type, amount);
    const CurrencyUI* label = animation.AnimateCurrencyUI ? CurrencyUI::GetInstance(type) : nullptr;
    ParticleManager* particles = ParticlesFor(animation, label != nullptr);
    if (!particles) {
        // No coins fly here, so the count runs for the caller's own time, and the coin callbacks
        // are not called.
        if (label) CountOnLabels(type, animation.currencyUI_AnimationTime, animation.currencyUI_callback);
        return;
    }

    // `label` is not null when it is used here: `ParticlesFor` returns a manager only if there is
    // an end point or a label.
    const Vec2 end = animation.Particles_EndPoint ? *animation.Particles_EndPoint
                                                  : ScreenRect(label->AnimationTarget()).Center();
    // Runs after this method has returned, so it holds copies. It keeps only whether there was a
    // label, not the pointer, and `CountOnLabels` looks up the labels present by then. The count
    // lasts `forceWait` seconds instead of `currencyUI_AnimationTime`.
    const auto onFirstCoin = [type, animation, counts = label != nullptr, seconds = particles->forceWait] {
        Call(animation.Particles_firstCoinCallback);
        if (counts) CountOnLabels(type, seconds, animation.currencyUI_callback);
    };
    AnimateParticles(*particles, *animation.Particles_StartPoint, end, ParticleManager::AmountOfCoins(amount),
                     animation.Particles_Sound, onFirstCoin, animation.Particles_finalCallback);
}

void CurrencyManager_Template::AnimateParticles(ParticleManager& particles, Vec2 start, Vec2 end,
                                                int amountOfParticles, const std::string& sound,
                                                Action firstCoinCallback, Action callback) {
    particles.AnimateCoins({start, end, amountOfParticles, sound}, std::move(callback));
    // The first arrival is timed here, apart from the flight itself. With times of 0.5, 0.25 and 1
    // second, the callback comes after 1.75 seconds.
    After(particles.forceTime + particles.forceWait + particles.moveTime, std::move(firstCoinCallback));
}

}  // namespace game
