/*
 * Builds animator layers as plain data and attaches them to objects. `ShownWhile` and `Looping`
 * only return a layer; nothing plays until `AddAnimator` hands it to an animator.
 */
#include "screens/kit/Motion.h"

#include "engine/ui/CanvasGroup.h"

namespace screens {

using namespace theme;

AnimatorLayer ShownWhile(Object& object, const std::map<std::string, bool>& conditions) {
    auto& group = object.GetOrAdd<CanvasGroup>();
    group.Alpha = 0;
    const auto pointer = [&group](bool blocks) {
        return [&group, blocks](Animator&) { group.BlocksPointer = blocks; };
    };
    // There is no way from "out" back to "away": a hidden object rests at the end of "out", with
    // alpha 0, and enters again from there. The pointer is let through as soon as "out" begins,
    // not when the fade is over.
    AnimatorLayer layer{{{"away", 0, {Track::Alpha(object, {{0, 0}})}, {}, false, pointer(false)},
                         {"in",
                          kEnterSeconds,
                          {Track::Alpha(object, {{0, 0}, {kEnterSeconds, 1, Ease::Out}}),
                           Track::Scale(object, {{0, 0.8f}, {kEnterSeconds, 1, Ease::OutBack}})},
                          {},
                          false,
                          pointer(true)},
                         {"out",
                          kExitSeconds,
                          {Track::Alpha(object, {{0, 1}, {kExitSeconds, 0}})},
                          {},
                          false,
                          pointer(false)}},
                        {{"away", "in", conditions}, {"out", "in", conditions}}};
    // Entering needs all the conditions at once, leaving just one that fails, hence a transition
    // for each. For {a: true, b: false} these are "a is false" and "b is true".
    for (const auto& [name, value] : conditions) layer.Transitions.push_back({"in", "out", {{name, !value}}});
    return layer;
}

AnimatorLayer Looping(float seconds, std::vector<Track> tracks) {
    return {.States = {{.Name = "loop", .Length = seconds, .Tracks = std::move(tracks), .Loop = true}}};
}

Animator& AddAnimator(Object& object, const std::vector<std::string>& bools,
                      std::vector<AnimatorLayer> layers) {
    auto& animator = object.Add<Animator>();
    // `ShownWhile` declares no parameters, so the names that its conditions test belong in
    // `bools`.
    for (const std::string& name : bools) animator.AddParameter(name);
    animator.Layers = std::move(layers);
    return animator;
}

}  // namespace screens
