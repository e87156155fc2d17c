/*
 * Holds the arithmetic on clips: times become sample indices, layers are summed, and levels are
 * measured as ratios and compared in decibels. `SetLoudness` rests on both measurements.
 */
#include "Clip.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace synth {
namespace {

// An amplitude of 1 gives 0 and 0.5 about -6; 0 gives minus infinity.
double Decibels(double amplitude) {
    return 20 * std::log10(amplitude);
}

// Half a cosine wave from 0 to 1, flat at both ends. A length of 0 gives 1 at once, before the
// division.
double Ramp(double seconds, double length) {
    return seconds >= length ? 1 : 0.5 - 0.5 * std::cos(std::numbers::pi * seconds / length);
}

}  // namespace

std::size_t SampleCount(double seconds) {
    return static_cast<std::size_t>(seconds * kSampleRate);
}

double TimeOf(std::size_t sample) {
    return static_cast<double>(sample) / kSampleRate;
}

// `part` must not be `clip` itself, since growing one would grow the other under the loop.
void Mix(Clip& clip, const Clip& part, double start, double gain) {
    const std::size_t offset = SampleCount(start);
    clip.resize(std::max(clip.size(), offset + part.size()));
    for (std::size_t i = 0; i < part.size(); ++i) clip[offset + i] += gain * part[i];
}

void FadeEnds(Clip& clip, double inSeconds, double outSeconds) {
    for (std::size_t i = 0; i < clip.size(); ++i) {
        clip[i] *= Ramp(TimeOf(i), inSeconds) * Ramp(TimeOf(clip.size() - 1 - i), outSeconds);
    }
}

double Peak(const Clip& clip) {
    double peak = 0;
    for (double sample : clip) peak = std::max(peak, std::abs(sample));
    return Decibels(peak);
}

double Loudness(const Clip& clip) {
    const std::size_t window = SampleCount(0.1);
    double energy = 0;
    double loudest = 0;
    for (std::size_t i = 0; i < clip.size(); ++i) {
        energy += clip[i] * clip[i];
        // Keeps a running sum over the last 4410 samples by taking off the one that just left.
        if (i >= window) energy -= clip[i - window] * clip[i - window];
        loudest = std::max(loudest, energy);
    }
    // Divides by the whole window even when the clip is shorter, so a very short sound measures
    // softer.
    return Decibels(std::sqrt(loudest / static_cast<double>(window)));
}

void SetLoudness(Clip& clip, double loudness, double ceiling) {
    // The smaller change wins. For a clip at -20 with its peak at -3, a target of -10 under a
    // ceiling of -1 allows only +2 dB, a gain of about 1.26.
    const double gain = std::pow(10, std::min(loudness - Loudness(clip), ceiling - Peak(clip)) / 20);
    for (double& sample : clip) sample *= gain;
}

}  // namespace synth
