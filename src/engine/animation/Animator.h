#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/animation/Curve.h"
#include "engine/scene/Object.h"

namespace engine {

class Animator;

/// One value that a clip drives.
struct Track {
    std::function<void(float)> Apply;
    Curve Values;

    // Each does nothing once its target is destroyed.
    /// The object's `CanvasGroup`, else its graphic or sprite.
    static Track Alpha(Object& target, Curve values);
    static Track Scale(Object& target, Curve values);
    static Track Rotation(Object& target, Curve values);
    static Track X(Object& target, Curve values);
    static Track Y(Object& target, Curve values);
    /// Active while the value is above one half.
    static Track Active(Object& target, Curve values);
};

struct ClipEvent {
    float Time;
    Action Fire;
};

/// A state of an animator together with the clip that it plays, which bears the same name.
struct AnimatorState {
    std::string Name;
    /// Seconds. A state of length 0 applies its tracks and fires its events in the step that enters it.
    float Length = 0;
    std::vector<Track> Tracks;
    std::vector<ClipEvent> Events;
    bool Loop = false;
    std::function<void(Animator&)> OnEnter;
};

/// The first transition whose conditions hold is taken, without blending.
struct Transition {
    /// Empty means any state but `To`.
    std::string From;
    std::string To;
    /// Bool parameters and the values that they must have.
    std::map<std::string, bool> When;
    /// Only once the clip has ended.
    bool AtEnd = false;
    /// Only once a parameter has been set in this state, even to the value that it had.
    bool OnRequest = false;
};

/// A state machine; it begins in its first state.
struct AnimatorLayer {
    std::vector<AnimatorState> States;
    std::vector<Transition> Transitions;
};

/// Plays its layers side by side, after the frame's routines. Being disabled puts the layers and the
/// parameters back to their beginnings.
class Animator : public Component {
public:
    /// Set before the first step.
    std::vector<AnimatorLayer> Layers;
    float Speed = 1;
    Clock RunsOn = Clock::Game;
    /// Real seconds that a window at rest may let pass between two steps while this moves: for a slow
    /// decoration, which then costs fewer frames. It steps on the real clock's beats of this length
    /// (`Time::NextBeat`), so that it shares its frames with others. 0 asks for every frame.
    float RestingStep = 0;

    void AddParameter(const std::string& name, bool initial = false);
    bool HasParameter(const std::string& name) const;
    /// An unknown parameter is ignored, and reads as false.
    void SetBool(const std::string& name, bool value);
    bool GetBool(const std::string& name) const;

    /// Enters the state from its start, in the first layer that has it. An unknown name is logged.
    void Play(const std::string& state);
    /// Null for a layer that does not exist or has no states.
    const AnimatorState* CurrentState(int layer = 0) const;
    /// The state that a transition will enter in the next step, or null.
    const AnimatorState* NextState(int layer = 0) const;
    /// Seconds of clip played since the current state was entered.
    float StateTime(int layer = 0) const;
    /// The last state of that name in any layer, or null.
    const AnimatorState* FindState(const std::string& name) const;

protected:
    void OnAnimate() override;
    void OnDisable() override;

private:
    struct Parameter {
        bool initial;
        bool value;
    };
    struct Playhead {
        std::size_t state = 0;
        float time = 0;
        bool entered = false;
        bool sampled = false;
        bool requested = false;
    };

    Playhead Head(int layer) const;
    /// The layer will look different after another step; `noTransition` when it is known that none would
    /// be taken.
    bool Moves(int layer, bool noTransition = false) const;
    void Enter(int layer, const AnimatorState& state);
    /// Answers true when it found, after its last change, that no transition would be taken.
    bool Step(int layer, float seconds);
    /// Answers false when an event has changed the state or disabled the animator.
    bool Sample(int layer, float seconds);
    /// Another step would neither sample nor take a transition: every clip has played out, and no
    /// transition holds.
    bool Still() const;

    std::map<std::string, Parameter> parameters_;
    std::vector<Playhead> heads_;
    unsigned changes_ = 0;
    /// Found `Still` after the last step, and nothing set or played since.
    bool still_ = false;
};

}  // namespace engine
