#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioOutput.h"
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
    const AudioClip& Clip() const { return clip_; }

    /// 0 to 1.
    float Volume() const { return volume_; }
    void SetVolume(float volume);
    /// A factor on speed and frequency.
    float Pitch() const { return pitch_; }
    void SetPitch(float pitch);

protected:
    void OnUpdate() override;
    void OnDisable() override { Stop(); }

private:
    /// Seconds into the clip.
    double Position() const;
    void MarkPosition(double seconds);
    AudioOutput::Mix CurrentMix() const { return {volume_, pitch_, Loop}; }

    AudioClip clip_;
    float volume_ = 1;
    float pitch_ = 1;
    bool playing_ = false;
    double markedPosition_ = 0;
    double markedAt_ = 0;
    AudioOutput::Voice voice_ = AudioOutput::Voice::None;
};

}  // namespace engine
