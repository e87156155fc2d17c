#pragma once

#include "game/presentation/SoundFrameWork/SoundConfig.h"

namespace game {

/// The record "SoundSystemSettings": the sound system's channels and the defaults of a request.
struct SoundSettings {
    bool MusicChannel = true;
    int NumberOfSoundChannels = 5;
    float masterMusicVolume = 1;
    float masterSoundVolume = 1;
    float defaultVolume = 1;
    float defaultPitch = 1;
    QueueBehaviour_default defaultQueueBehaviour = QueueBehaviour_default::NoQueue;
    bool defaultMusicLoop = true;

    void Fields(Archive& ar) {
        RECORD_FIELDS(ar, MusicChannel, NumberOfSoundChannels, masterMusicVolume, masterSoundVolume,
                      defaultVolume, defaultPitch, defaultQueueBehaviour, defaultMusicLoop);
    }
};

}  // namespace game
