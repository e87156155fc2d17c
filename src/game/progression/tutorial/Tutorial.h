#pragma once

#include "game/foundation/core/HandlerSet.h"
#include "game/progression/tutorial/TutorialComponent.h"

namespace game {

class TutorialCommon : public Component {};

/// Guidance over a screen: a panel whose parts enter together, wait for the player and leave together.
/// It is registered under its alias for as long as it is live, shown or not.
class Tutorial : public TutorialCommon {
public:
    enum class RegisterTutorialResolutionEnum { TutorialIsNull, TutorialNameRepeated, Sucess };
    enum class UnRegisterTutorialResolutionEnum { TutorialIsNull, TutorialDidntExitsAlready, Sucess };

    /// Its key in the registry and in the profile's completed tutorials.
    std::string Alias;
    bool AutoMarkCompleted = true;
    /// Active exactly while the tutorial is shown.
    Ref<Object> MainPanel;
    /// In the order in which they are started, ended and told.
    std::vector<Ref<TutorialComponent>> Components;

    /// Every part has entered; `StartedTutorialEvent` follows.
    HandlerSet<> OnTutorialStart;
    Signal<> StartedTutorialEvent;
    /// The panel has been hidden; `FinishedTutorialEvent` follows.
    HandlerSet<> OnFinishTutorial;
    Signal<> FinishedTutorialEvent;
    static inline HandlerSet<Tutorial&> OnTutorialRegistered, OnTutorialUnRegistered;

    static Tutorial* GetTutorial(const std::string& alias);
    static bool IsTutorial(const std::string& alias) { return GetTutorial(alias) != nullptr; }
    static bool IsAnyTutorialActive() { return !ActiveTutorials().empty(); }
    /// Both in the order of registration.
    static std::vector<Tutorial*> ActiveTutorials();
    static std::vector<Tutorial*> AllTutorials();
    static RegisterTutorialResolutionEnum _RegisterTutorial(Tutorial* tut);
    static UnRegisterTutorialResolutionEnum _UnregisterTutorial(Tutorial* tut);
    static UnRegisterTutorialResolutionEnum _UnregisterTutorial(const std::string& alias);

    const std::string& GetAlias() const { return Alias; }
    bool isActive() const { return MainPanel && MainPanel->ActiveSelf(); }
    bool isAnimating() const;

    void SetTarget_UIElement(Object* target);
    void SetTarget_WorldElement(Object* target);

    /// The callbacks run once: when every part has entered, and when the tutorial has ended. Either may
    /// finish the tutorial or start it again.
    void StartTutorial(Action afterAnimationsCallback = {}, Action whenTutorialFinishesCallback = {});
    /// Waits for an entry under way, and joins an exit under way. The callback runs at the end.
    void FinishTutorial(Action afterAnimationsCallback = {});
    /// Hides it at once and records nothing. Callbacks that are not run wait for the next showing.
    void CancelTutorial(bool fireEvents);
    /// Records the alias in the profile, without saving it.
    void MarkTutorialAsCompleted();

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    enum class Phase { Hidden, Entering, Shown, Exiting };

    /// The parts that exist and can run.
    std::vector<Ref<TutorialComponent>> AwakeParts() const;
    /// A callback that runs `then` at its `count`th call, unless the phase has changed by then.
    Action Countdown(std::size_t count, void (Tutorial::*then)());
    void SetPhase(Phase phase);
    void Entered();
    void Exited();
    void Hide();
    void RaiseEnd();
    std::string Line(const std::string& message) const { return "Tutorial '" + Alias + "': " + message; }

    Phase phase_ = Phase::Hidden;
    unsigned phaseChanges_ = 0;
    bool setToFinish_ = false;
    Signal<> afterAnimations_, whenFinished_;
};

}  // namespace game
