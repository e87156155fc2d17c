#pragma once

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "game/progression/tutorial/TutorialPosition.h"

namespace engine {
class Canvas;
}

namespace game {

class Tutorial;

/// A part of a tutorial's panel. All its motion runs on game time.
class TutorialComponent : public Component {
public:
    /// Each pair is raised in this order, just before the tutorial is told.
    Signal<> OnComponentStarted, ComponentStartedEvent;
    Signal<> OnComponentEnded, ComponentEndedEvent;

    /// Begin the entry and the exit, and call `done` once when that has ended.
    virtual void StartComponent(Tutorial& parentTutorial, Action done) = 0;
    virtual void EndComponent(Action done) { ReportEnded(done); }
    /// Every part has entered.
    virtual void TutorialStartedAfterAnimations() {}
    /// Every part has left, or the tutorial was cancelled: stops all motion and restores the look.
    virtual void TutorialFinishedAfterAnimations();
    /// Takes its place over its target again, for a screen whose layout has changed.
    virtual void Realign() {}

    bool IsAnimating() const;
    /// Seconds that a fade or a scaling takes, and that it waits first.
    virtual float AnimTime() const { return 0; }
    virtual float AnimationDelay() const { return 0; }

    /// A target that is already being animated is left alone, and `onFinish` runs at once.
    void LerpAlphaColor(Graphic& target, float initial, float destination, Action onFinish);
    void LerpAlphaColor(CanvasGroup& target, float initial, float destination, Action onFinish);
    void LerpScale(Object& target, Vec2 initial, Vec2 destination, Action onFinish);

    Canvas* GetRootCanvas() const { return GetRootCanvasOf(Owner()); }
    static Canvas* GetRootCanvasOf(const Object& object);
    /// The position of a target, which must be set, in the space of this part's canvas.
    Vec3 GiveMeCorrectPosition(const TutorialPosition& tut) const;

protected:
    void ReportStarted(const Action& done);
    void ReportEnded(const Action& done);

private:
    struct Animation {
        Handle Target;
        RoutineHandle Running;
    };

    void Animate(const Tracked& target, std::function<void(float)> apply, Action onFinish);
    Routine Animating(Handle target, std::function<void(float)> apply, Action onFinish);

    std::vector<Animation> animations_;
};

}  // namespace game
