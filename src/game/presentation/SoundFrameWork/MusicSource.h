#pragma once

#include "game/presentation/SoundFrameWork/SoundSource.h"

namespace game {

/// The music channel. A looping music plays again when it ends, and gives way at once to any new request.
class MusicSource : public SoundSource {
public:
    void PlayClip(SoundConfig request) override;
    /// Loops as the last request says, whatever the argument.
    void CheckQueue(bool loop) override;
    void AddMusicToQueue(MusicConfig request) { Queue.push_back(std::move(request)); }
};

}  // namespace game
