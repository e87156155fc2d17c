#include "game/presentation/SoundFrameWork/MusicSource.h"

namespace game {

void MusicSource::PlayClip(SoundConfig request) {
    if (InUse() && (!LastClipPlayed || LastClipPlayed->Loop)) request.Queue = QueueBehaviour::NoQueue;
    SoundSource::PlayClip(std::move(request));
}

void MusicSource::CheckQueue(bool /*loop*/) {
    const bool loop = LastClipPlayed && LastClipPlayed->Loop;
    // A fade on one side only would make a jump at the seam.
    if (loop && (LastClipPlayed->FadeInTime > 0) != (LastClipPlayed->FadeOutTime > 0)) {
        LastClipPlayed->FadeInTime = LastClipPlayed->FadeOutTime = 0;
    }
    SoundSource::CheckQueue(loop);
}

}  // namespace game
