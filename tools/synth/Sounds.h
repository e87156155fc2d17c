#pragma once

#include <span>
#include <string_view>

#include "Clip.h"
#include "Voices.h"

namespace synth {

/// One sound of the game.
struct Sound {
    std::string_view alias;
    int variants;     ///< Frequent sounds have several, so that they do not tire the ear.
    double loudness;  ///< In dB, as Loudness() measures it.
    Clip (*make)(Random&);
};

std::span<const Sound> AllSounds();

}  // namespace synth
