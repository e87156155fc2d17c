/*
 * Composes the sounds of the game by layering strokes of paper, knocks, mallets and bells at set
 * times with `Mix`. The gains here settle only the balance between the layers of a sound; its
 * overall level stands beside its maker in `kSounds`, which `AllSounds` hands out. Makers build on
 * one another, so a change to a shared one such as `Pat` or `Snap` is heard in many sounds.
 */
#include "Sounds.h"

#include <cmath>
#include <initializer_list>

namespace synth {
namespace {

// Everything with a pitch is in C major, so that sounds which overlap agree.
constexpr double kC4 = 261.63, kE4 = 329.63, kG4 = 392.00;
// Doubling a frequency raises it by an octave, so the higher notes follow from the fourth octave.
constexpr double kC5 = 2 * kC4, kE5 = 2 * kE4, kG5 = 2 * kG4, kA5 = 880.00;
constexpr double kC6 = 4 * kC4, kD6 = 1174.66, kE6 = 4 * kE4, kG6 = 4 * kG4, kC7 = 8 * kC4;

/// Bells rung one after the other, `step` seconds apart.
Clip Peal(std::initializer_list<double> pitches, double step, double ring) {
    Clip clip;
    double start = 0;
    for (double pitch : pitches) {
        // Higher bells are played softer, by the root of the frequency: C5 has a gain of 1 and C7,
        // two octaves up, 0.5. With `ring` longer than `step` the bells overlap.
        Mix(clip, Bell(pitch, ring), start, std::sqrt(kC5 / pitch));
        start += step;
    }
    return clip;
}

/// Adds the faint echoes of a small room.
Clip InRoom(const Clip& dry) {
    Clip clip = dry;
    // The echoes are taken from `dry`, not from the growing `clip`, so they do not echo in turn.
    // Their gain falls from about 0.15 at the first delay to 0.05 at the last, and the sound grows
    // by 0.229 seconds.
    for (double delay : {0.043, 0.071, 0.113, 0.167, 0.229})
        Mix(clip, dry, delay, 0.2 * std::exp(-6 * delay));
    return clip;
}

/// A card's face meeting the table.
Clip Pat(Random& random) {
    // The falling stroke is the slap of the paper, and the low knock under it gives the table some
    // weight.
    Clip clip = Paper(random, {.length = 0.07, .attack = 0.002, .from = 1900, .to = 900});
    Mix(clip, Knock(random.Near(180), 0.06), 0, 0.45);
    return clip;
}

/// A card's edge springing off a thumb.
Clip Snap(Random& random) {
    return Paper(random, {.length = 0.04, .attack = 0.001, .from = 3400, .to = 2000});
}

Clip CardToColumn(Random& random) {
    Clip clip;
    // The slide starts first and is still dying away when the card lands, about 0.05 seconds in.
    Mix(clip, Paper(random, {.length = 0.11, .attack = 0.035, .from = 2800, .to = 1500}), 0, 0.4);
    Mix(clip, Pat(random), random.Near(0.05));
    return clip;
}

Clip CardToFoundation(Random& random) {
    // Starts from the sound for a column, so the two stay alike. The bells, C6 and the G above it,
    // come in just after the landing.
    Clip clip = CardToColumn(random);
    Mix(clip, Bell(kC6, 0.3), 0.055, 0.3);
    Mix(clip, Bell(kG6, 0.25), 0.085, 0.12);
    return clip;
}

/// Plays together with the sound of the card's landing, so it is only the slide.
Clip CardFromWaste(Random& random) {
    return Paper(random, {.length = 0.12, .attack = 0.015, .from = 3600, .to = 1700});
}

Clip Draw(Random& random) {
    Clip clip;
    // The pitch rises as the card is pulled up; the snap and a softened landing follow.
    Mix(clip, Paper(random, {.length = 0.07, .attack = 0.025, .from = 1600, .to = 3400}), 0, 0.45);
    Mix(clip, Snap(random), random.Near(0.032));
    Mix(clip, Pat(random), random.Near(0.075), 0.5);
    return clip;
}

Clip Riffle(Random& random) {
    constexpr int kCards = 10;
    Clip clip;
    Mix(clip, Paper(random, {.length = 0.32, .attack = 0.1, .from = 1300, .to = 2800}), 0, 0.25);
    for (int card = 0; card < kCards; ++card) {
        // The shift of at most 0.006 seconds is smaller than the spacing of 0.024, so the cards
        // keep their order while sounding uneven. The gain climbs from 0.4 to 0.76.
        Mix(clip, Snap(random), card * 0.024 + random.Between(0, 0.006), 0.4 + 0.04 * card);
    }
    // The last snap starts by 0.222 seconds, so the pack is squared up after all of them.
    Mix(clip, Pat(random), 0.28);
    return clip;
}

Clip Deal(Random& random) {
    Clip clip = Paper(random, {.length = 0.075, .attack = 0.012, .from = 3300, .to = 1800});
    Mix(clip, Pat(random), random.Near(0.025), 0.5);
    return clip;
}

Clip Lift(Random& random) {
    return Paper(random, {.length = 0.1, .attack = 0.025, .from = 1400, .to = 3200});
}

Clip CardRefused(Random& random) {
    Clip clip;
    // Two dull bumps, the second lower, like a shaken head.
    for (const bool first : {true, false}) {
        const double start = first ? 0 : 0.095;
        Mix(clip, Paper(random, {.length = 0.07, .attack = 0.006, .from = 1100, .to = 600}), start);
        Mix(clip, Knock(first ? 240 : 195, 0.1), start, 0.7);
    }
    return clip;
}

Clip Undo(Random& random) {
    // The attack takes more than half the stroke and the pitch climbs, so it swells towards the
    // landing at 0.12 instead of dying away from the start.
    Clip clip = Paper(random, {.length = 0.16, .attack = 0.09, .from = 900, .to = 3400});
    Mix(clip, Pat(random), 0.12, 0.8);
    return clip;
}

Clip Click(Random& random) {
    // Two knocks an octave apart sound as one, with a little snap for an edge.
    Clip clip = Knock(kG5, 0.05);
    Mix(clip, Knock(kG4, 0.06), 0, 0.6);
    Mix(clip, Snap(random), 0, 0.2);
    return clip;
}

// Falls from E to C. The argument is unused, but `Sound::make` needs the same signature of all
// makers.
Clip ClickRefused(Random&) {
    Clip clip = Mallet(kE4, 0.11);
    Mix(clip, Mallet(kC4, 0.16), 0.08);
    return clip;
}

Clip Hint(Random&) {
    return InRoom(Peal({kA5, kE6}, 0.075, 0.35));
}

Clip Win(Random&) {
    // The sixth bell of the opening run starts at 5 * 0.115 = 0.575 seconds and rings for 0.7, so
    // the chord comes in over it.
    constexpr double kChordStart = 0.78;
    Clip clip = Peal({kC5, kE5, kG5, kC6, kA5, kD6}, 0.115, 0.7);
    Mix(clip, Peal({kG5, kC6, kE6}, 0.02, 1.5), kChordStart);
    for (double pitch : {kC4, kG4, kE5}) Mix(clip, Mallet(pitch, 1.4), kChordStart, 0.45);
    Mix(clip, Peal({kG6, kC7, kG6, kC7}, 0.09, 0.6), kChordStart + 0.25, 0.35);
    // The room is added once, to the finished mix, so that all layers share the same echoes.
    return InRoom(clip);
}

Clip Reward(Random&) {
    Clip clip = Peal({kG5, kC6, kE6, kG6}, 0.075, 0.7);
    // Struck together with the fourth bell, at 3 * 0.075 seconds.
    Mix(clip, Mallet(kC5, 0.7), 0.225, 0.5);
    return InRoom(clip);
}

Clip Coin(Random& random) {
    // Drawn once for both clinks: coins differ in pitch, but the interval between the two, a ratio
    // of 1.26 or about a major third, stays.
    const double pitch = random.Near(kC7, 0.07);
    Clip clip = Clink(pitch, 0.08);
    Mix(clip, Clink(pitch * 1.26, 0.17), random.Near(0.035), 0.8);
    return clip;
}

Clip Chest(Random& random) {
    Clip clip = Knock(170, 0.14);
    Mix(clip, Snap(random), 0, 0.2);
    Mix(clip, Knock(260, 0.12), 0.07, 0.8);
    Mix(clip, Paper(random, {.length = 0.35, .attack = 0.14, .from = 500, .to = 2600}), 0.06, 0.25);
    Mix(clip, InRoom(Peal({kE5, kG5, kC6, kE6, kG6, kC7}, 0.05, 0.6)), 0.18, 0.85);
    // Coins drop at 0.3, 0.38, 0.46 and 0.54 seconds, very softly, under the bells that start at
    // 0.18.
    for (int coin = 0; coin < 4; ++coin) Mix(clip, Coin(random), 0.3 + 0.08 * coin, 0.1);
    return clip;
}

Clip WheelTick(Random& random) {
    Clip clip = Knock(1150, 0.035);
    Mix(clip, Snap(random), 0, 0.4);
    return clip;
}

// Sounds that come in quick runs sit a little below the rest, and the rare celebrations above.
constexpr double kQuiet = -30, kNormal = -27, kFestive = -22;

// A maker that ignores its `Random`, such as `Win` or `Hint`, has one variant, since more would
// come out identical.
constexpr Sound kSounds[] = {
    {"cardmove", 3, kNormal, CardToColumn},
    {"cardmove_base", 3, kNormal, CardToFoundation},
    {"cardmove_frommainDeck", 3, kQuiet, CardFromWaste},
    {"mainDeck_flip", 3, kNormal, Draw},
    {"mainDeck", 1, kNormal, Riffle},
    {"cardnomove", 1, kNormal, CardRefused},
    {"startAnimCards", 3, kQuiet, Deal},
    {"dragCard", 3, kQuiet, Lift},
    {"undo", 1, kNormal, Undo},
    {"hint", 1, kNormal, Hint},
    {"click", 1, kNormal, Click},
    {"noclick", 1, kNormal, ClickRefused},
    {"win", 1, kFestive, Win},
    {"Reward", 1, kFestive, Reward},
    {"chest", 1, kFestive, Chest},
    {"singlecoin", 3, kQuiet, Coin},
    {"RuletaTic", 1, kQuiet, WheelTick},
};

}  // namespace

// The table is static, so the span stays valid as long as the program runs.
std::span<const Sound> AllSounds() {
    return kSounds;
}

}  // namespace synth
