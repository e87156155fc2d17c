#pragma once

#include "engine/audio/AudioClip.h"
#include "game/Prelude.h"

namespace game {

struct MusicParity;
struct SoundParity;

/// What a busy channel does with a new request: keep it waiting, cut the running clip for it, or drop it.
enum class QueueBehaviour { Use_Default = 0, Queue = 1, NoQueue = 2, Discard = 3 };
enum class QueueBehaviour_default { Queue = 1, NoQueue = 2, Discard = 3 };
enum class LoopBehaviour { Use_Default = 0, Loop = 1, NoLoop = 2 };

/// One request to play a clip. Times are seconds of game time; a fade of 0 is none.
struct SoundConfig {
    /// Empty unless it came from the store.
    std::string Alias;
    /// 0 to 1, before the master volume.
    float Volume = 1;
    float Pitch = 1;
    AudioClip Clip;
    float FadeInTime = 0;
    float FadeOutTime = 0;
    /// Runs when the clip has ended or was stopped with a fade, but not when it is cut.
    Action OnClipFinish;
    QueueBehaviour Queue = QueueBehaviour::Use_Default;
    /// Only the music channel heeds it.
    bool Loop = false;

    /// At the sound system's default volume and pitch. Without a sound system the request stays empty.
    static SoundConfig From(AudioClip clip);
    static SoundConfig From(const SoundParity& entry);

    void FireOnClipFinish() const { Call(OnClipFinish); }
};

/// A request for the music channel, which loops as the sound system's default says unless told otherwise.
struct MusicConfig : SoundConfig {
    explicit MusicConfig(SoundConfig request = {}, LoopBehaviour loop = LoopBehaviour::Use_Default);
    explicit MusicConfig(const MusicParity& entry);
};

}  // namespace game
