#pragma once

#include <random>
#include <string_view>

#include "Clip.h"

// The instruments that the sounds are mixed from. Times are in seconds and pitches in hertz.
namespace synth {

/// Random numbers that depend on the seed alone, whatever the standard library.
class Random {
public:
    explicit Random(std::string_view seed);

    double Between(double low, double high);
    /// `value`, off by at most the fraction `spread`.
    double Near(double value, double spread = 0.1) { return value * Between(1 - spread, 1 + spread); }

private:
    std::mt19937 engine_;
};

/// One movement of a card: a band of noise that glides from one pitch to another.
struct Stroke {
    double length;
    double attack;  ///< Time to the loudest moment: short for a snap, long for a slide.
    double from;
    double to;
};

Clip Paper(Random& random, const Stroke& stroke);

/// A dull knock, as on a felt-covered table.
Clip Knock(double pitch, double length);

/// A wooden bar under a soft mallet.
Clip Mallet(double pitch, double length);

/// A small, sweet bell.
Clip Bell(double pitch, double length);

/// Thin metal, whose overtones are out of tune with one another.
Clip Clink(double pitch, double length);

}  // namespace synth
