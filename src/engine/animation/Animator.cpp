/*
 * Steps each layer's state machine once a frame: `OnAnimate` calls `Step`, which takes transitions
 * found by `NextState` and plays clips through `Sample`. Events and `OnEnter` may call back into
 * the animator in the middle of a step, so `Enter` and `OnDisable` raise `changes_`, by which
 * `Sample` notices that its state is gone. An animator with nothing left to do marks itself
 * `still_` and skips its steps until a parameter is set, a state is entered or it is disabled.
 */
#include "engine/animation/Animator.h"

#include "engine/App.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

const AnimatorState* StateNamed(const AnimatorLayer& layer, const std::string& name) {
    const auto found = std::ranges::find(layer.States, name, &AnimatorState::Name);
    return found == layer.States.end() ? nullptr : &*found;
}

}  // namespace

void Animator::AddParameter(const std::string& name, bool initial) {
    parameters_[name] = {initial, initial};
    still_ = false;
}

bool Animator::HasParameter(const std::string& name) const {
    return parameters_.contains(name);
}

void Animator::SetBool(const std::string& name, bool value) {
    if (!HasParameter(name)) return;
    parameters_[name].value = value;
    still_ = false;
    // The heads may not exist yet, before the first step or after a disable, and the request must
    // not be lost.
    heads_.resize(Layers.size());
    for (Playhead& head : heads_) head.requested = true;
}

bool Animator::GetBool(const std::string& name) const {
    const auto found = parameters_.find(name);
    return found != parameters_.end() && found->second.value;
}

void Animator::Play(const std::string& state) {
    for (int layer = 0; layer < std::ssize(Layers); ++layer) {
        if (const AnimatorState* found = StateNamed(Layers[layer], state)) return Enter(layer, *found);
    }
    Log::Warning("The animator of '" + Owner().Name + "' has no state '" + state + "'");
}

Animator::Playhead Animator::Head(int layer) const {
    // A layer without a head reads as its first state at time 0, not yet entered.
    return layer >= 0 && layer < std::ssize(heads_) ? heads_[layer] : Playhead{};
}

const AnimatorState* Animator::CurrentState(int layer) const {
    if (layer < 0 || layer >= std::ssize(Layers)) return nullptr;
    const std::size_t state = Head(layer).state;
    return state < Layers[layer].States.size() ? &Layers[layer].States[state] : nullptr;
}

const AnimatorState* Animator::NextState(int layer) const {
    const AnimatorState* current = CurrentState(layer);
    if (!current) return nullptr;
    const Playhead head = Head(layer);
    const auto holds = [&](const auto& condition) { return GetBool(condition.first) == condition.second; };
    // Order matters, as the first match ends the search. An empty `When` holds at once, and a
    // transition that names its own state in both `From` and `To` restarts it.
    for (const Transition& transition : Layers[layer].Transitions) {
        // The flags first: they are cheaper to test than the names.
        if (transition.AtEnd && !(head.sampled && head.time >= current->Length)) continue;
        if (transition.OnRequest && !head.requested) continue;
        if (transition.From.empty() ? transition.To == current->Name : transition.From != current->Name)
            continue;
        if (std::ranges::all_of(transition.When, holds)) return StateNamed(Layers[layer], transition.To);
    }
    return nullptr;
}

float Animator::StateTime(int layer) const {
    return Head(layer).time;
}

const AnimatorState* Animator::FindState(const std::string& name) const {
    const AnimatorState* found = nullptr;
    for (const AnimatorLayer& layer : Layers) {
        for (const AnimatorState& state : layer.States) {
            if (state.Name == name) found = &state;
        }
    }
    return found;
}

void Animator::OnAnimate() {
    // Most animators rest most of the time, like a card's highlight: their steps would change nothing.
    if (still_) return;
    const float seconds = (RunsOn == Clock::Game ? Time::Delta() : Time::RealDelta()) * std::max(Speed, 0.0f);
    bool moves = false;
    // An event in one layer may disable the animator, and the later layers must then not step.
    for (int layer = 0; layer < std::ssize(Layers) && IsLive(); ++layer) {
        if (Layers[layer].States.empty()) continue;
        const bool settled = Step(layer, seconds);
        moves = moves || Moves(layer, settled);
    }
    if (moves && IsLive() && Speed > 0)
        App::WakeIn(RestingStep > 0 ? float(Time::NextBeat(RestingStep) - Time::RealNow()) : 0);
    // `Still` looks at all layers again, because an event in a later layer may have set a
    // parameter that opens a transition in an earlier one.
    still_ = !moves && IsLive() && Still();
}

bool Animator::Still() const {
    if (heads_.size() != Layers.size()) return false;
    for (int layer = 0; layer < std::ssize(Layers); ++layer) {
        const AnimatorState* state = CurrentState(layer);
        if (!state) continue;
        const Playhead& head = heads_[layer];
        const bool loops = state->Loop && state->Length > 0;
        if (!head.entered || !head.sampled || loops || head.time < state->Length || NextState(layer))
            return false;
    }
    return true;
}

bool Animator::Moves(int layer, bool noTransition) const {
    const AnimatorState* state = CurrentState(layer);
    if (!state || (!noTransition && NextState(layer))) return true;
    const Playhead head = Head(layer);
    if (!head.sampled) return true;
    // Such a clip shows nothing as its time passes, so it asks for no frames of its own.
    if (state->Tracks.empty() && state->Events.empty()) return false;
    return (state->Loop && state->Length > 0) || head.time < state->Length;
}

void Animator::OnDisable() {
    heads_.clear();
    still_ = false;
    for (auto& [name, parameter] : parameters_) parameter.value = parameter.initial;
    // Stops a `Sample` that is under way from firing further events.
    ++changes_;
}

void Animator::Enter(int layer, const AnimatorState& state) {
    heads_.resize(Layers.size());
    // The first state is entered only with the first step, and must not forget a request made before it.
    const bool requested = heads_[layer].requested && !heads_[layer].entered;
    // `state` must be an element of this layer's own `States`, since its index comes from its
    // address. The head is complete before `OnEnter` runs, so a parameter set there counts as a
    // request in the new state.
    heads_[layer] = {
        .state = std::size_t(&state - Layers[layer].States.data()), .entered = true, .requested = requested};
    ++changes_;
    still_ = false;
    Call(state.OnEnter, *this);
}

bool Animator::Step(int layer, float seconds) {
    if (!Head(layer).entered) Enter(layer, Layers[layer].States.front());
    // Several states may pass in one step, but a circle of instant ones must not hold the frame.
    for (std::size_t hop = 0; hop <= Layers[layer].States.size() && IsLive(); ++hop) {
        if (const AnimatorState* next = NextState(layer)) {
            Enter(layer, *next);
        } else if (hop > 0) {
            return true;
        }
        // Only the first sample gets the time. A clip of 0.2 s at 0.19 that steps by 0.05 ends at
        // 0.24; the state that follows it starts at 0, and the 0.04 left over is dropped.
        if (!IsLive() || !Sample(layer, std::exchange(seconds, 0))) return false;
    }
    return false;
}

bool Animator::Sample(int layer, float seconds) {
    const AnimatorState& state = *CurrentState(layer);
    Playhead& head = heads_[layer];
    const bool loops = state.Loop && state.Length > 0;
    // The final pose has been applied already. Testing `sampled` lets a state of length 0 apply
    // its tracks once.
    if (head.sampled && head.time >= state.Length && !loops) return true;

    // Both times are copied, as a track or an event may clear or resize `heads_` and leave `head`
    // dangling.
    const float from = head.time;
    const float to = head.time += seconds;
    const bool first = !std::exchange(head.sampled, true);
    const unsigned changes = changes_;
    const float shown = loops ? std::fmod(to, state.Length) : std::min(to, state.Length);
    for (const Track& track : state.Tracks) track.Apply(track.Values.Evaluate(shown));
    for (const ClipEvent& event : state.Events) {
        if (changes != changes_) break;
        // In a loop this is the event's latest turn: with length 2, an event at 0.5 and `to` at
        // 4.6, it is 4.5. A step that spans several rounds thus fires the event once.
        const float due =
            event.Time + (loops ? std::floor((to - event.Time) / state.Length) * state.Length : 0);
        // `first` admits an event at time 0, which is not later than a `from` of 0.
        if (due >= 0 && due <= to && (first || due > from)) Call(event.Fire);
    }
    return changes == changes_;
}

}  // namespace engine
