/*
 * Makes the raw material of the sounds in two ways. `Paper` shapes noise with a pair of filters,
 * while the struck voices share `Strike` and differ only in their overtones and attack. Both kinds
 * pass through `FadeEnds` before they are returned. Chance enters only through the `Random` that
 * is handed in, and each draw moves it on.
 */
#include "Voices.h"

#include <cmath>
#include <initializer_list>
#include <numbers>

namespace synth {
namespace {

constexpr double kPi = std::numbers::pi;

/// A two-pole state-variable filter, which stays stable while its pitch moves.
class Filter {
public:
    struct Output {
        double low;
        double band;
    };

    // Takes one sample, and must be called for each in order, as the state carries over. `pitch`
    // has to stay below half the sample rate, where the tangent runs to infinity.
    Output Step(double input, double pitch, double resonance) {
        const double g = std::tan(kPi * pitch / kSampleRate);
        const double band = (band_ + g * (input - low_)) / (1 + g * (g + 1 / resonance));
        const double low = low_ + g * band;
        // The state is not the output: it is moved on to twice the output less the old state, and
        // so only after both outputs are worked out.
        band_ = 2 * band - band_;
        low_ = 2 * low - low_;
        return {low, band};
    }

private:
    double low_ = 0;
    double band_ = 0;
};

struct Overtone {
    double ratio;
    double gain;
    double damping;  ///< How many times faster than the fundamental it dies away.
};

/// Something struck: sine waves that have died away after `length`.
Clip Strike(double pitch, double length, double attack, std::initializer_list<Overtone> overtones) {
    Clip clip(SampleCount(length));
    for (std::size_t i = 0; i < clip.size(); ++i) {
        const double time = TimeOf(i);
        for (const auto& [ratio, gain, damping] : overtones) {
            // At the end of the clip an overtone with damping 1 is down to exp(-5), about 0.007,
            // and one with damping 2 to its square.
            clip[i] +=
                gain * std::exp(-5 * damping * time / length) * std::sin(2 * kPi * pitch * ratio * time);
        }
    }
    // What is left of the waves is not quite zero, so the last quarter is faded out.
    FadeEnds(clip, attack, length / 4);
    return clip;
}

}  // namespace

Random::Random(std::string_view seed) {
    // The characters are the seed, so equal names start equal sequences.
    std::seed_seq sequence(seed.begin(), seed.end());
    engine_.seed(sequence);
}

double Random::Between(double low, double high) {
    // Both ends can be reached: a draw of 0 gives `low`, and the largest draw gives `high`.
    return std::lerp(low, high, static_cast<double>(engine_()) / std::mt19937::max());
}

Clip Paper(Random& random, const Stroke& stroke) {
    constexpr double kHissCutoff = 7000;
    // A level is held for 60 samples, about 1.4 milliseconds.
    constexpr std::size_t kGrainSamples = 60;
    const double length = random.Near(stroke.length);
    const double detune = random.Near(1, 0.14);

    Clip clip(SampleCount(length));
    Filter body;
    Filter hiss;
    double grain = 1;
    for (std::size_t i = 0; i < clip.size(); ++i) {
        // Fibres catch and slip: an uneven level is what tells paper from a puff of air.
        if (i % kGrainSamples == 0) grain = random.Near(1, 0.5);
        const double time = TimeOf(i);
        // Slides by equal ratios in equal times, as the ear hears pitch: from 900 to 3400 the
        // middle is near 1750, not 2150. Both ends must be above zero.
        const double pitch = detune * stroke.from * std::pow(stroke.to / stroke.from, time / length);
        const double band = body.Step(grain * random.Between(-1, 1), pitch, 0.9).band;
        // `fdim` is 0 during the attack, so the level holds at 1 there and the fade below makes
        // the rise. Afterwards it falls to exp(-4), about 0.02. The stroke must be longer than its
        // attack.
        const double decay = std::exp(-4 * std::fdim(time, stroke.attack) / (length - stroke.attack));
        clip[i] = 4 * decay * hiss.Step(band, kHissCutoff, 0.7).low;
    }
    FadeEnds(clip, stroke.attack, length / 5);
    return clip;
}

Clip Knock(double pitch, double length) {
    // The ratios are not whole numbers, so the ear finds a thud rather than a clear note.
    return Strike(pitch, length, 0.0015, {{1, 1, 1}, {1.59, 0.6, 1.4}, {2.3, 0.4, 2}, {3.7, 0.2, 3}});
}

Clip Mallet(double pitch, double length) {
    return Strike(pitch, length, 0.003, {{1, 1, 1}, {2, 0.12, 2}, {4, 0.18, 4}});
}

Clip Bell(double pitch, double length) {
    // The overtone at 1.003 lies so close to the fundamental that the two beat, about three times
    // a second at C6, which makes the bell shimmer.
    return Strike(pitch, length, 0.003,
                  {{1, 0.8, 1}, {1.003, 0.25, 0.9}, {2, 0.25, 1.7}, {3.01, 0.08, 2.8}, {4.2, 0.04, 5}});
}

Clip Clink(double pitch, double length) {
    return Strike(pitch, length, 0.001, {{1, 1, 1}, {1.51, 0.45, 1.3}, {2.33, 0.3, 2}, {3.42, 0.12, 3}});
}

}  // namespace synth
