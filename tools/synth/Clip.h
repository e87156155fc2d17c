#pragma once

#include <cstddef>
#include <vector>

namespace synth {

inline constexpr int kSampleRate = 44100;

/// Mono samples at kSampleRate; full scale is -1 to 1.
using Clip = std::vector<double>;

std::size_t SampleCount(double seconds);
double TimeOf(std::size_t sample);

/// Adds `part`, scaled by `gain`, from `start` seconds on. `clip` grows to hold it.
void Mix(Clip& clip, const Clip& part, double start = 0, double gain = 1);

/// Brings both ends smoothly to zero, so that starting and stopping cannot click.
void FadeEnds(Clip& clip, double inSeconds, double outSeconds);

/// The largest sample, in dB below full scale.
double Peak(const Clip& clip);

/// The RMS level of the loudest tenth of a second, in dB below full scale. The ear sums over about that
/// long, so ticks and chimes of equal loudness sound level with one another.
double Loudness(const Clip& clip);

/// Scales the clip to `loudness`, or as near as it gets with its peak no higher than `ceiling`.
void SetLoudness(Clip& clip, double loudness, double ceiling);

}  // namespace synth
