#pragma once

#include "game/presentation/SoundFrameWork/SoundConfig.h"

namespace game {

/// An entry of the sound store. Several may share an alias, as variants of one sound.
struct SoundParity {
    std::string Alias = "none";
    /// The sound system's defaults take the place of `volume`, `pitch` and `queue`.
    bool useDefaults = true;
    AudioClip clip;
    float volume = 1;
    float pitch = 1;
    QueueBehaviour queue = QueueBehaviour::Use_Default;

    SoundParity() = default;
    explicit SoundParity(const AudioClip& sound) : Alias(sound.Name()), clip(sound) {}

    void Fields(Archive& ar) { RECORD_FIELDS(ar, Alias, useDefaults, clip, volume, pitch, queue); }
};

struct MusicParity : SoundParity {
    LoopBehaviour loop = LoopBehaviour::Use_Default;

    using SoundParity::SoundParity;

    void Fields(Archive& ar) {
        SoundParity::Fields(ar);
        RECORD_FIELDS(ar, loop);
    }
};

}  // namespace game
