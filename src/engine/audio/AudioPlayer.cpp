/*
 * Tracks playback by the clock instead of asking the device. The position is a marked point plus
 * the real time since then, multiplied by the pitch.
 */
#include "engine/audio/AudioPlayer.h"

#include "engine/core/Time.h"
#include "engine/scene/Object.h"

namespace engine {

void AudioPlayer::Play(AudioClip clip) {
    Stop();
    clip_ = std::move(clip);
    // The clip is already stored here, so `Clip` returns it even when it may not play.
    if (!clip_ || !Enabled() || !Owner().ActiveInHierarchy()) return;
    playing_ = true;
    MarkPosition(0);
    voice_ = AudioOutput::Start(clip_, CurrentMix());
    OnAnyPlay.Raise(*this);
}

void AudioPlayer::Stop() {
    playing_ = false;
    AudioOutput::Stop(std::exchange(voice_, AudioOutput::Voice::None));
}

bool AudioPlayer::IsPlaying() const {
    return playing_ && (Loop || Position() < clip_.Length());
}

void AudioPlayer::SetVolume(float volume) {
    volume_ = Clamp01(volume);
    AudioOutput::Adjust(voice_, CurrentMix());
}

void AudioPlayer::SetPitch(float pitch) {
    // Settles the time so far at the old pitch. After 2 seconds at pitch 1, a change to 2 gives
    // position 4 one second later; without the mark it would give 6.
    MarkPosition(Position());
    pitch_ = std::max(pitch, 0.0f);
    AudioOutput::Adjust(voice_, CurrentMix());
}

void AudioPlayer::OnUpdate() {
    if (!playing_) return;
    playing_ = IsPlaying();
    if (Loop) {
        // Wraps the position, such as 5.5 in a clip of 2 seconds to 1.5, so that clearing `Loop`
        // lets the current round play out.
        MarkPosition(std::fmod(Position(), clip_.Length()));
        // A loop that began while the device was still opening joins in now.
        if (voice_ == AudioOutput::Voice::None) voice_ = AudioOutput::Start(clip_, CurrentMix());
    }
    AudioOutput::Adjust(voice_, CurrentMix());
}

double AudioPlayer::Position() const {
    return markedPosition_ + (Time::RealNow() - markedAt_) * pitch_;
}

void AudioPlayer::MarkPosition(double seconds) {
    markedPosition_ = seconds;
    markedAt_ = Time::RealNow();
}

}  // namespace engine
