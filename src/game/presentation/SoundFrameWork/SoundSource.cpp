/*
 * Runs one audio channel: a request is started, queued or dropped, and the one that starts is
 * faded in, waited for and followed by the next in the queue. Starting a clip replaces two
 * routines: one fades the volume, the other waits for the clip's end, runs its callback and turns
 * to the queue. A stop with a fade takes over the ending from the waiting routine, so the callback
 * runs once. Volumes here are relative; the master volume is multiplied in as they reach the
 * player.
 */
#include "game/presentation/SoundFrameWork/SoundSource.h"

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "game/foundation/core/Trace.h"
#include "game/presentation/SoundFrameWork/SoundSystem.h"

namespace game {

void SoundSource::Initialize(AudioPlayer& player, float masterVolume, Signal<float>& onMasterVolumeChanged,
                             std::function<QueueBehaviour()> getDefaultQueueBehaviour) {
    player_ = player;
    myMasterVolume_ = masterVolume;
    getDefaultQueueBehaviour_ = std::move(getDefaultQueueBehaviour);
    onMasterVolumeChanged.AddUnique(this, &SoundSource::VolumeChange);
    Queue.clear();
}

void SoundSource::PlayClip(SoundConfig request) {
    if (!request.Clip && SoundSystem::debug) Trace::LogError("AudioClip is null");
    if (!request.Clip || !player_) return;
    if (request.Queue == QueueBehaviour::Use_Default) {
        request.Queue = getDefaultQueueBehaviour_ ? getDefaultQueueBehaviour_() : QueueBehaviour::NoQueue;
    }

    if (InUse() && request.Queue == QueueBehaviour::Discard) {
        LogDebug("is Full, Discarding Clip", request);
    } else if (InUse() && request.Queue == QueueBehaviour::Queue) {
        LogDebug("is Full, Queuing Clip", request);
        Queue.push_back(std::move(request));
    } else {
        Begin(std::move(request));
    }
}

void SoundSource::Begin(SoundConfig request) {
    LogDebug("is Ready, Playing Clip", request);
    player_->Stop();
    fade_.Stop();

    const float length = request.Clip.Length();
    request.FadeInTime = std::clamp(request.FadeInTime, 0.f, length);
    // The two fades share the clip: at 10 seconds, a fade-in of 4 leaves at most 6 for the
    // fade-out, so a request for 8 becomes 6.
    request.FadeOutTime = std::clamp(request.FadeOutTime, 0.f, length - request.FadeInTime);
    StartFade(request.FadeInTime, 0, request.Volume);

    player_->SetPitch(request.Pitch);
    player_->Play(request.Clip);
    startedAt_ = Time::RealNow();
    LastClipPlayed = request;
    // Replacing the old wait drops the callback of a clip that was cut.
    RestartRoutine(wait_, WaitForClip(std::move(request)));
}

Routine SoundSource::WaitForClip(SoundConfig request) {
    co_await Seconds(request.Clip.Length() - request.FadeOutTime);
    // A fade-out by `StopPlaying` that is under way must not be replaced, since its end stops the
    // player.
    if (request.FadeOutTime > 0 && !stopping_.Running()) {
        StartFade(request.FadeOutTime, AudioVolume(), 0);
        co_await Until([this] { return !fade_.Running(); });
    }
    co_await Until([this] { return !InUse() && !stopping_.Running(); });
    LogDebug("Finished Playing", request);
    request.FireOnClipFinish();
    CheckQueue(false);
}

void SoundSource::CheckQueue(bool loop) {
    if (loop && LastClipPlayed) {
        PlayClip(*LastClipPlayed);
    } else if (!Queue.empty()) {
        PlayClip(Dequeue());
    }
}

SoundConfig SoundSource::Dequeue() {
    SoundConfig first = std::move(Queue.front());
    Queue.pop_front();
    return first;
}

void SoundSource::Next() {
    if (Queue.empty() || !player_) return;
    // The player stops first: a request that waited still has the behaviour Queue, and `PlayClip`
    // would put it back in the queue if the channel were busy.
    player_->Stop();
    StopAllRoutines();
    CheckQueue(false);
}

void SoundSource::StopPlaying() {
    if (InUse()) player_->Stop();
    StopAllRoutines();
    Queue.clear();
}

void SoundSource::StopPlaying(float fadeOut, Action onFinish) {
    if (!InUse()) return Call(onFinish);
    // Taken now, because `onFinish` may start another clip and so change `LastClipPlayed`.
    const Action onClipFinish = LastClipPlayed ? LastClipPlayed->OnClipFinish : nullptr;
    const Action finish = [this, onFinish, onClipFinish] {
        StopPlaying();
        Call(onFinish);
        Call(onClipFinish);
    };
    const float time = std::min(fadeOut, ClipTimeLeft());
    StartFade(time, AudioVolume(), 0, finish);
    if (time > 0) stopping_ = fade_;
}

void SoundSource::FadeTo(float time, float volume, Action onFadeFinish) {
    const bool out = volume < AudioVolume();
    StartFade(time, out ? AudioVolume() : 0, out ? 0 : volume, std::move(onFadeFinish));
}

void SoundSource::StartFade(float time, float from, float to, Action onFadeFinish) {
    RestartRoutine(fade_, Fade(time, from, to, std::move(onFadeFinish)));
}

/// It ends as soon as one more step would reach the target; without time to take, at once.
Routine SoundSource::Fade(float time, float from, float to, Action onFadeFinish) {
    if (time > 0) {
        float elapsed = 0;
        // With a time of 1 and steps of 0.25, the volume is set at 0, 0.25 and 0.5 of the way, and
        // the jump to `to` comes at 0.75.
        do {
            SetAudioVolume(Lerp(from, to, elapsed / time));
            co_await NextFrame();
            elapsed += Time::Delta();
        } while (elapsed + Time::Delta() < time);
    }
    SetAudioVolume(to);
    // Cleared before the callback, or a fade that the callback starts would lose its handle.
    fade_ = {};
    Call(onFadeFinish);
}

// Needs a player. A clip of 10 seconds at pitch 2 lasts 5, so 3 seconds after its start 2 are
// left; the lower bound on the pitch avoids a division by zero.
float SoundSource::ClipTimeLeft() const {
    constexpr float kSlowest = 0.01f;
    const float duration = player_->Clip().Length() / std::max(std::abs(player_->Pitch()), kSlowest);
    return std::max(0.f, duration - static_cast<float>(Time::RealNow() - startedAt_));
}

float SoundSource::TimeRemaining() const {
    if (!InUse()) return 0;
    float seconds = ClipTimeLeft();
    for (const SoundConfig& waiting : Queue) seconds += waiting.Clip ? waiting.Clip.Length() : 0;
    return seconds;
}

// Takes the master volume out again: a player at 0.4 under a master of 0.5 gives 0.8. A master of
// 0 gives 0 instead of a division by zero.
float SoundSource::AudioVolume() const {
    return player_ && myMasterVolume_ > 0 ? Clamp01(player_->Volume() / myMasterVolume_) : 0;
}

void SoundSource::SetAudioVolume(float volume) {
    if (player_) player_->SetVolume(Clamp01(myMasterVolume_ * volume));
}

void SoundSource::VolumeChange(float masterVolume) {
    myMasterVolume_ = masterVolume;
    // A running fade picks up the new master at its next step.
    if (LastClipPlayed && !fade_.Running()) SetAudioVolume(LastClipPlayed->Volume);
}

void SoundSource::LogDebug(std::string_view what, const SoundConfig& request) const {
    if (!SoundSystem::debug) return;
    Log::Info(fmt::format("Channel @ {} {}: {}", Owner().Name, what, request.Clip.Name()));
}

}  // namespace game
