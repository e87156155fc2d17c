/*
 * Keeps a registry of live tutorials by alias and drives each one through its phases: hidden,
 * entering, shown, exiting. StartTutorial and FinishTutorial hand every awake part one shared
 * countdown, and the last part to report moves the tutorial on to Entered or Exited. Each phase
 * change raises a counter that makes older countdowns void, so a cancelled showing cannot advance
 * a later one. Listeners and callbacks may start or finish the tutorial from within, which is why
 * state is changed before they are called.
 */
#include "game/progression/tutorial/Tutorial.h"

#include "engine/core/Log.h"
#include "game/foundation/core/Profile.h"
#include "game/progression/GameFlow/GameFlow_Template.h"

namespace game {
namespace {

struct Entry {
    // Copied at registration. Removal looks the entry up by alias, so a tutorial's Alias must not
    // change while it is registered.
    std::string Alias;
    Ref<Tutorial> Registered;
};
std::vector<Entry> registry;

auto FindEntry(const std::string& alias) {
    return std::ranges::find(registry, alias, &Entry::Alias);
}

void Keep(Signal<>& callbacks, Action callback) {
    if (callback) callbacks.AddUnowned(std::move(callback));
}

TutorialPosition* TargetOf(TutorialComponent* part) {
    // A null part also yields null here, so the callers need no check of their own.
    auto* aimed = dynamic_cast<ITutorialComponentHasTarget*>(part);
    return aimed ? &aimed->Target : nullptr;
}

}  // namespace

Tutorial* Tutorial::GetTutorial(const std::string& alias) {
    const auto entry = FindEntry(alias);
    return entry == registry.end() ? nullptr : entry->Registered.Get();
}

std::vector<Tutorial*> Tutorial::AllTutorials() {
    std::vector<Tutorial*> all;
    for (const Entry& entry : registry) {
        if (entry.Registered) all.push_back(entry.Registered);
    }
    return all;
}

std::vector<Tutorial*> Tutorial::ActiveTutorials() {
    std::vector<Tutorial*> shown = AllTutorials();
    std::erase_if(shown, [](const Tutorial* tutorial) { return !tutorial->isActive(); });
    return shown;
}

Tutorial::RegisterTutorialResolutionEnum Tutorial::_RegisterTutorial(Tutorial* tut) {
    using enum RegisterTutorialResolutionEnum;
    if (!tut) return TutorialIsNull;
    if (FindEntry(tut->Alias) != registry.end()) return TutorialNameRepeated;
    // Added before the event is raised, so that listeners already find it by its alias.
    registry.push_back({tut->Alias, tut});
    OnTutorialRegistered.Raise(*tut);
    return Sucess;
}

Tutorial::UnRegisterTutorialResolutionEnum Tutorial::_UnregisterTutorial(Tutorial* tut) {
    return tut ? _UnregisterTutorial(tut->Alias) : UnRegisterTutorialResolutionEnum::TutorialIsNull;
}

Tutorial::UnRegisterTutorialResolutionEnum Tutorial::_UnregisterTutorial(const std::string& alias) {
    using enum UnRegisterTutorialResolutionEnum;
    const auto entry = FindEntry(alias);
    if (entry == registry.end()) return TutorialDidntExitsAlready;
    // Read before the erase, which invalidates `entry`. Listeners are told afterwards, when the
    // alias is free again.
    Tutorial* removed = entry->Registered;
    registry.erase(entry);
    if (removed) OnTutorialUnRegistered.Raise(*removed);
    return Sucess;
}

void Tutorial::OnCreate() {
    if (MainPanel) MainPanel->SetActive(false);
}

void Tutorial::OnEnable() {
    if (_RegisterTutorial(this) == RegisterTutorialResolutionEnum::TutorialNameRepeated)
        Log::Warning("Tutorial: Tutorial Already Existing");
}

void Tutorial::OnDisable() {
    _UnregisterTutorial(this);
    // The parts' routines end with the object, so their reports would never come.
    const bool waiting = phase_ == Phase::Entering || phase_ == Phase::Exiting;
    // No cancel while the tutorial is merely shown, since no report is awaited then, nor when the
    // object itself stays active. Without events, the finish callbacks stay stored.
    if (waiting && !Owner().ActiveInHierarchy()) CancelTutorial(false);
}

bool Tutorial::isAnimating() const {
    return std::ranges::any_of(Components, [](const auto& part) { return part && part->IsAnimating(); });
}

void Tutorial::SetTarget_UIElement(Object* target) {
    for (const auto& part : Components) {
        if (TutorialPosition* position = TargetOf(part)) {
            position->Type = AnimPositionType::UI_Element;
            position->RectTransform = target;
        }
    }
}

void Tutorial::SetTarget_WorldElement(Object* target) {
    for (const auto& part : Components) {
        if (TutorialPosition* position = TargetOf(part)) {
            position->Type = AnimPositionType::World_Element;
            position->Transform = target;
        }
    }
}

void Tutorial::StartTutorial(Action afterAnimationsCallback, Action whenTutorialFinishesCallback) {
    // Tested before anything is kept, so a refused call drops both of its callbacks.
    if (isActive()) return Log::Warning(Line("Ha sido llamado. Pero ya estaba activo!."));
    Keep(whenFinished_, std::move(whenTutorialFinishesCallback));
    Log::Info(Line("Ha sido llamado. Llamando a todos los componentes."));
    // Must come before AwakeParts, which leaves out parts that are inactive in the hierarchy, as
    // those inside a hidden panel are.
    if (MainPanel) MainPanel->SetActive(true);
    const auto parts = AwakeParts();
    if (parts.empty()) {
        Log::Error(Line("No hay componentes!. Abortando Tutorial"));
        // The phase is still Hidden here, so this does not wait for an entry. The entry callback
        // joins the finish callbacks and runs once the panel is hidden.
        return FinishTutorial(std::move(afterAnimationsCallback));
    }
    Keep(afterAnimations_, std::move(afterAnimationsCallback));
    SetPhase(Phase::Entering);
    // Made after SetPhase, because it remembers the current phase count; made earlier, it would be
    // void from the start.
    const Action done = Countdown(parts.size(), &Tutorial::Entered);
    for (const auto& part : parts) {
        // A part may report from inside StartComponent, and a listener may then cancel. The parts
        // that are left must not be started after that.
        if (phase_ == Phase::Entering) part->StartComponent(*this, done);
    }
}

void Tutorial::Entered() {
    SetPhase(Phase::Shown);
    const unsigned showing = phaseChanges_;
    // Taken first: a listener that starts the tutorial anew brings callbacks for that showing.
    const Signal<> callbacks = std::exchange(afterAnimations_, {});
    for (const auto& part : AwakeParts()) part->TutorialStartedAfterAnimations();
    OnTutorialStart.Raise();
    StartedTutorialEvent.Raise();
    callbacks.Raise();
    // The count is compared, not the phase: a listener may have finished the tutorial and started
    // it again, and it could be in Shown once more.
    if (showing != phaseChanges_) return;
    Log::Info(Line("La animación de todos los componentes ha terminado. ") +
              (setToFinish_ ? "FinishTutorial Fue llamado" : "Esperando.."));
    if (setToFinish_) FinishTutorial();
}

void Tutorial::FinishTutorial(Action afterAnimationsCallback) {
    // Kept before the phase is looked at, so a call during the entry or the exit still gets its
    // callback at the end.
    Keep(whenFinished_, std::move(afterAnimationsCallback));
    if (phase_ == Phase::Exiting) return;
    // During the entry the wish is only noted, and Entered calls this method again. Any other
    // phase clears the note.
    setToFinish_ = phase_ == Phase::Entering;
    if (setToFinish_) return;
    // Recorded as the exit begins, so a cancel during the closing animation does not take it back.
    if (AutoMarkCompleted) MarkTutorialAsCompleted();
    const auto parts = AwakeParts();
    if (parts.empty()) {
        Log::Info(Line("Ha sido llamado para terminar. No hay componentes."));
        // Hidden before the end is raised, so that a listener can start the tutorial again without
        // being refused as active.
        Hide();
        return RaiseEnd();
    }
    Log::Info(Line("Ha sido llamado para terminar. Finalizando todos los componentes."));
    SetPhase(Phase::Exiting);
    const Action done = Countdown(parts.size(), &Tutorial::Exited);
    for (const auto& part : parts) {
        if (phase_ == Phase::Exiting) part->EndComponent(done);
    }
}

void Tutorial::Exited() {
    Hide();
    RaiseEnd();
    Log::Info(Line("La animación de cierre de todos los componentes ha terminado. Tutorial Finalizado."));
}

void Tutorial::CancelTutorial(bool fireEvents) {
    Hide();
    if (fireEvents) RaiseEnd();
    Log::Info(Line("TUTORIAL CANCELADO. Tutorial Finalizado."));
}

void Tutorial::MarkTutorialAsCompleted() {
    const GameFlow_Template* flow = GameFlow_Template::i();
    if (flow && flow->Profile) flow->Profile->CompleteTutorial(Alias);
}

void Tutorial::Hide() {
    // Comes first, so that a report arriving while the parts are being stopped no longer counts.
    SetPhase(Phase::Hidden);
    for (const auto& part : Components) {
        // Goes to all existing parts, not just the awake ones, so that a part switched off midway
        // gets its look back too.
        if (part) part->TutorialFinishedAfterAnimations();
    }
    if (MainPanel) MainPanel->SetActive(false);
}

void Tutorial::RaiseEnd() {
    // Emptied before any listener runs: a finish callback given by a restart belongs to the end of
    // that next showing.
    const Signal<> callbacks = std::exchange(whenFinished_, {});
    OnFinishTutorial.Raise();
    FinishedTutorialEvent.Raise();
    callbacks.Raise();
}

std::vector<Ref<TutorialComponent>> Tutorial::AwakeParts() const {
    // Works on a copy, so callers can loop over the result even if a part's listener changes
    // Components.
    auto parts = Components;
    std::erase_if(parts, [](const auto& part) { return !part || !part->Owner().ActiveInHierarchy(); });
    return parts;
}

void Tutorial::SetPhase(Phase phase) {
    phase_ = phase;
    // Rises even when the phase stays the same, as when a hidden tutorial is cancelled.
    ++phaseChanges_;
}

Action Tutorial::Countdown(std::size_t count, void (Tutorial::*then)()) {
    // Copies of the callback share one counter. With three parts, the first two calls leave 2 and
    // 1, and the third runs `then`. If the phase count has moved from 5 to 6 meanwhile, the calls
    // do nothing.
    return WhileAlive(this, [this, then, begun = phaseChanges_, left = std::make_shared<std::size_t>(count)] {
        if (begun == phaseChanges_ && --*left == 0) (this->*then)();
    });
}

}  // namespace game
