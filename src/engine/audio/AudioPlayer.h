#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"

namespace engine {

/// Plays one clip at a time. Whether it still plays follows the frames' real time, so clips end on time
/// with or without a sound device. Being disabled stops it.
class AudioPlayer : public Component {
public:
    /// Raised whenever any player starts a clip.
    static inline Signal<const AudioPlayer&> OnAnyPlay;

    bool Loop = false;

    void Play(AudioClip clip);
    void Stop();
    bool IsPlaying() const;
    /// The clip last played.
    const AudioClip& Clip() const;

    /// 0 to 1.
    float Volume() const;
    void SetVolume(float volume);
    /// A factor on speed and frequency.
    float Pitch() const;
    void SetPitch(float pitch);
};

}  // namespace engine
