/*
 * Gives tutorial parts their shared tools: animations, reports and conversion of positions between
 * canvases. Each fade or scaling is a routine listed in animations_ under its target's identity,
 * which allows one animation per target at a time. The list also answers IsAnimating, and is
 * emptied when the tutorial finishes or is cancelled.
 */
#include "game/progression/tutorial/TutorialComponent.h"

#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"

namespace game {
namespace {

// No canvas counts as world space. A canvas in Camera mode counts only if it has a camera; without
// one it is treated as lying on the screen.
bool InWorldSpace(const Canvas* canvas) {
    return !canvas || canvas->Mode == CanvasMode::World ||
           (canvas->Mode == CanvasMode::Camera && canvas->ViewCamera());
}

}  // namespace

void TutorialComponent::TutorialFinishedAfterAnimations() {
    // Routines stopped here never reach their onFinish, so whoever waits for one gets no call.
    StopAllRoutines();
    animations_.clear();
}

bool TutorialComponent::IsAnimating() const {
    return std::ranges::any_of(animations_, [](const Animation& each) { return each.Running.Running(); });
}

void TutorialComponent::LerpAlphaColor(Graphic& target, float initial, float destination, Action onFinish) {
    Animate(
        target, [=, &target](float t) { target.Tint.a = Lerp(initial, destination, t); },
        std::move(onFinish));
}

void TutorialComponent::LerpAlphaColor(CanvasGroup& target, float initial, float destination,
                                       Action onFinish) {
    Animate(
        target, [=, &target](float t) { target.Alpha = Lerp(initial, destination, t); }, std::move(onFinish));
}

void TutorialComponent::LerpScale(Object& target, Vec2 initial, Vec2 destination, Action onFinish) {
    Animate(
        target, [=, &target](float t) { target.Scale = Lerp(initial, destination, t); }, std::move(onFinish));
}

void TutorialComponent::Animate(const Tracked& target, std::function<void(float)> apply, Action onFinish) {
    const Handle identity = target.Identity();
    std::erase_if(animations_, [](const Animation& each) { return !each.Running.Running(); });
    const bool busy = std::ranges::count(animations_, identity, &Animation::Target) > 0;
    // The target keeps its current value, but onFinish still runs, so that a caller counting
    // finished animations does not wait forever.
    if (busy || !Owner().ActiveInHierarchy()) return Call(onFinish);
    const RoutineHandle routine =
        StartRoutine(Animating(identity, WhileAlive(&target, std::move(apply)), std::move(onFinish)));
    animations_.push_back({identity, routine});
}

Routine TutorialComponent::Animating(Handle target, std::function<void(float)> apply, Action onFinish) {
    // Sets the initial value before the delay, so that the target already shows it while waiting.
    apply(0);
    if (AnimationDelay() > 0) co_await Seconds(AnimationDelay());
    co_await Blend(AnimTime(), apply);
    // This routine is still running, so its entry would make the target look busy. Removed first,
    // it lets onFinish animate the same target again.
    std::erase_if(animations_, [target](const Animation& each) { return each.Target == target; });
    Call(onFinish);
}

Canvas* TutorialComponent::GetRootCanvasOf(const Object& object) {
    return Canvas::RootOf(object);
}

Vec3 TutorialComponent::GiveMeCorrectPosition(const TutorialPosition& tut) const {
    const Object& target = *tut.GetObject();
    const Vec3 position = target.WorldPosition();
    const bool inWorld = InWorldSpace(GetRootCanvas());
    const bool targetInWorld = !tut.IsUI() || InWorldSpace(GetRootCanvasOf(target));
    const Camera* camera = Camera::Main();
    // Converts only between different spaces. For an arrow on a screen canvas aimed at a world
    // object, inWorld is false and targetInWorld true, so the point goes through WorldToScreen.
    if (inWorld == targetInWorld || !camera) return position;
    const Vec2 point(position);
    // Depth is taken from this part, not the target, as the conversion works on a flat point.
    return {inWorld ? camera->ScreenToWorld(point) : camera->WorldToScreen(point), Owner().WorldPosition().z};
}

void TutorialComponent::ReportStarted(const Action& done) {
    OnComponentStarted.Raise();
    ComponentStartedEvent.Raise();
    Call(done);
}

void TutorialComponent::ReportEnded(const Action& done) {
    OnComponentEnded.Raise();
    ComponentEndedEvent.Raise();
    Call(done);
}

}  // namespace game
