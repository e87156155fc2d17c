#pragma once

#include "game/economy/CurrencySystem/CurrencySettings.h"
#include "game/foundation/core/Singleton.h"

namespace game {

class ParticleManager;

/// How a gain is shown.
struct CurrencyAnimation {
    /// Coins fly from the start point to the end point, or without one to the currency's label.
    bool AnimateParticles = false;
    /// Screen pixels, such as `ScreenRect(button).Center()`.
    std::optional<Vec2> Particles_StartPoint;
    std::optional<Vec2> Particles_EndPoint;
    /// A sound alias; empty flies silently.
    std::string Particles_Sound;

    /// The currency's labels count up; when coins fly, as those arrive.
    bool AnimateCurrencyUI = false;
    /// Seconds of the count when no coins fly.
    float currencyUI_AnimationTime = 0;

    /// Called once, when the first label has finished counting.
    Action currencyUI_callback;
    Action Particles_firstCoinCallback;
    Action Particles_finalCallback;
};

/// The rules for the player's balances, which live in the profile and are saved only with it. A balance
/// that the profile lacks is seeded from its starting amount on first use. Balances stop at the ends of
/// `int` instead of overflowing.
class CurrencyManager_Template : public SingletonNonPersistant<CurrencyManager_Template> {
public:
    static constexpr const char* prefsPathFromResources = "CurrencySettings";
    /// What an unknown currency reads as, and every one before there is a profile.
    static constexpr int kNoBalance = -12345;

    /// Null leaves the manager without starting amounts and costs.
    void Initialize(std::shared_ptr<const CurrencySettings> settings);

    int GetCurrency(const std::string& type);
    /// Creates a currency that is not there.
    void SetCurrency(const std::string& type, int amount);
    /// Ignores an unknown currency. A negative amount lowers the balance.
    void _AddCurrency(const std::string& type, int amount);
    /// False, with nothing removed, when the balance does not cover the amount.
    bool _RemoveCurrency(const std::string& type, int amount);

    const SerializedCurrencyDictionary& GetInitalCurrency_Dictionary() const;
    int GetCurrency_initial(const std::string& type) const;
    /// 0 for an unknown alias.
    int GetCost(const std::string& costAlias) const;

    // The same changes, also shown on the labels. A cost of 0 is refused.

    void AddCurrency_UpdateUIInstant(const std::string& type, int amount);
    bool RemoveCurrency_UpdateUIInstant(const std::string& type, int amount);
    bool RemoveCurrency_UpdateUIInstant(const std::string& type, const std::string& costAlias);
    /// The balance changes at once. A callback is called only when its animation really runs.
    void AddCurrency_UpdateUIAnimate(const std::string& type, int amount, const CurrencyAnimation& animation);
    bool RemoveCurrency_UpdateUIAnimate(const std::string& type, int amount, bool animateCurrencyUI,
                                        float animationTime, Action callback = {});
    bool RemoveCurrency_UpdateUIAnimate(const std::string& type, const std::string& costAlias,
                                        bool animateCurrencyUI, float animationTime, Action callback = {});

protected:
    /// The balances; null while there is no profile.
    virtual SerializedCurrencyDictionary* currentCurrency() = 0;

private:
    /// Null for an unknown currency. Valid until the next change.
    int* SeededBalance(const std::string& type);
    void AnimateParticles(ParticleManager& particles, Vec2 start, Vec2 end, int amountOfParticles,
                          const std::string& sound, Action firstCoinCallback, Action callback);

    std::shared_ptr<const CurrencySettings> _settings = std::make_shared<CurrencySettings>();
};

}  // namespace game
