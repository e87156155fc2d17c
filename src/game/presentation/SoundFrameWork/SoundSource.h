#pragma once

#include <deque>

#include "engine/audio/AudioPlayer.h"
#include "game/presentation/SoundFrameWork/SoundConfig.h"

namespace game {

/// One channel: it plays one clip at a time, fades it, and keeps requests waiting. Its waits and fades run
/// on game time, so stopping time holds them while the audio goes on.
class SoundSource : public Component {
public:
    /// The request most recently started.
    std::optional<SoundConfig> LastClipPlayed;
    std::deque<SoundConfig> Queue;

    void Initialize(AudioPlayer& player, float masterVolume, Signal<float>& onMasterVolumeChanged,
                    std::function<QueueBehaviour()> getDefaultQueueBehaviour);

    virtual void PlayClip(SoundConfig request);
    /// Plays the first waiting request, or with `loop` the last one again.
    virtual void CheckQueue(bool loop);
    /// Gives up the running clip when a request is waiting.
    void Next();

    /// Stops at once and empties the queue; no callback runs.
    void StopPlaying();
    /// Fades out, stops, and runs `onFinish` and then the request's callback. Idle, it only runs `onFinish`.
    void StopPlaying(float fadeOut, Action onFinish);
    /// A volume below the present one fades out to silence; any other fades in from silence.
    void FadeTo(float time, float volume, Action onFadeFinish = {});

    bool InUse() const { return player_ && player_->IsPlaying(); }
    /// Seconds until the running clip and all waiting ones are over.
    float TimeRemaining() const;

    /// 0 to 1, before the master volume.
    float AudioVolume() const;
    void SetAudioVolume(float volume);
    void VolumeChange(float masterVolume);

private:
    void Begin(SoundConfig request);
    SoundConfig Dequeue();
    float ClipTimeLeft() const;
    void StartFade(float time, float from, float to, Action onFadeFinish = {});
    Routine Fade(float time, float from, float to, Action onFadeFinish);
    Routine WaitForClip(SoundConfig request);
    void LogDebug(std::string_view what, const SoundConfig& request) const;

    Ref<AudioPlayer> player_;
    float myMasterVolume_ = 1;
    std::function<QueueBehaviour()> getDefaultQueueBehaviour_;
    double startedAt_ = 0;
    RoutineHandle wait_, fade_;
    /// The fade of `StopPlaying`, which ends the clip in place of `wait_`.
    RoutineHandle stopping_;
};

}  // namespace game
