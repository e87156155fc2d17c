#pragma once

#include "game/Prelude.h"
#include "game/toolkit/ui/Orientation.h"

namespace engine {
class Text;
}

namespace game {

/// A label that shows one balance. All labels of a currency share the value last shown, so a count starts
/// from what the player last saw.
class CurrencyUI : public Component {
public:
    /// The currency's key.
    std::string Type;
    /// The layout that the label belongs to; none for a label that serves both.
    std::optional<Orientation> thisInstanceOrientation = Orientation::Portrait;
    Ref<Text> CurrencyCoin;
    /// The currency manager finds the label while it is enabled.
    bool isSingleton = true;
    Ref<Object> _AnimationTarget;
    /// When set, a label that appears counts to the balance in so many seconds. Otherwise it keeps the value
    /// last shown until it is told to update.
    std::optional<float> CatchUpTime;

    /// The labels of a currency for the screen's orientation, oldest first; none without a resolution
    /// checker.
    static std::vector<Ref<CurrencyUI>> GetInstanceList(const std::string& type);
    static std::vector<Ref<CurrencyUI>> GetInstanceList(Orientation orientation, const std::string& type);
    /// The newest of those, or null.
    static CurrencyUI* GetInstance(const std::string& type);
    static CurrencyUI* GetInstance(Orientation orientation, const std::string& type);
    static void DoForeach(const std::string& type, const std::function<void(CurrencyUI&)>& action);
    /// Every registered label counts to its balance. `callback` is called when the last has finished, and at
    /// once when there is none.
    static void UpdateAndAnimate_AllInstances(float animateTime, Action callback = {});
    /// After a change of one balance: its labels count to it, and when none is on screen the next one starts
    /// from it.
    static void CatchUp(const std::string& type, float animateTime);

    /// Where flying coins end.
    Object& AnimationTarget() const { return _AnimationTarget ? *_AnimationTarget : Owner(); }
    /// The value last shown.
    int Current_Currency() const;
    void UpdateCurrency(int value);
    /// Shows the balance, on which a running count then ends too.
    void InstantUpdate();
    /// Counts to the balance in `animateTime` seconds of game time. A running count and its callback are
    /// dropped.
    void UpdateAndAnimate(float animateTime, Action callback = {});

protected:
    void OnEnable() override;
    void OnDisable() override;
    virtual void ChangeText(int value);

private:
    int Balance() const;
    Routine Count(float animateTime, Action callback);

    RoutineHandle UpdateAndAnimateCor;
    /// Where the running count ends.
    int target_ = 0;
};

}  // namespace game
