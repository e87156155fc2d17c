/*
 * Interpolates a value between keyed times, shaping each stretch by the easing of the key that it
 * leads to.
 */
#include "engine/animation/Curve.h"

#include "engine/resources/Archive.h"

namespace engine {

float Eased(Ease ease, float progress) {
    constexpr float kOvershoot = 1.70158f;
    const float t = Clamp01(progress);
    const float left = 1 - t;
    switch (ease) {
        case Ease::In: return t * t;
        case Ease::Out: return 1 - left * left * left;
        case Ease::InOut: return t * t * (3 - 2 * t);
        // Starts at 0, rises past 1 and comes back to it: halfway the result is about 1.09.
        case Ease::OutBack: return 1 + left * left * (kOvershoot - (kOvershoot + 1) * left);
        case Ease::Step: return t < 1 ? 0 : 1;
        case Ease::Linear: break;
    }
    return t;
}

float Curve::Evaluate(float time) const {
    if (Keys.empty()) return 0;
    // A time equal to a key's belongs to the stretch after it, so the divisor below is above zero.
    // Linear keys of 0 at 0 s and 10 at 2 s give 2.5 at 0.5 s.
    const auto next = std::ranges::find_if(Keys, [&](const Key& key) { return key.Time > time; });
    if (next == Keys.begin()) return Keys.front().Value;
    if (next == Keys.end()) return Keys.back().Value;
    const Key& last = next[-1];
    const float progress = (time - last.Time) / (next->Time - last.Time);
    return last.Value + (next->Value - last.Value) * Eased(next->Approach, progress);
}

void Curve::Key::Fields(Archive& ar) {
    RECORD_FIELDS(ar, Time, Value, Approach);
}

void Curve::Fields(Archive& ar) {
    RECORD_FIELDS(ar, Keys);
}

}  // namespace engine
