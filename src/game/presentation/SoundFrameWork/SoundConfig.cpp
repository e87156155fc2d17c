/*
 * Turns clips and table entries into play requests, filling gaps from the sound system's defaults.
 */
#include "game/presentation/SoundFrameWork/SoundConfig.h"

#include "game/presentation/SoundFrameWork/SoundParity.h"
#include "game/presentation/SoundFrameWork/SoundSystem.h"

namespace game {
namespace {

SoundSettings Defaults() {
    const SoundSettings* system = SoundSystem::i();
    // Without a sound system, the values that SoundSettings starts with are used.
    return system ? *system : SoundSettings();
}

}  // namespace

SoundConfig SoundConfig::From(AudioClip clip) {
    // The request then has no clip, unlike one made from an entry, which keeps its own.
    if (!SoundSystem::i()) return {};
    return {.Volume = Defaults().defaultVolume, .Pitch = Defaults().defaultPitch, .Clip = std::move(clip)};
}

// useDefaults overrules the entry's volume, pitch and queue, even when they are set.
SoundConfig SoundConfig::From(const SoundParity& entry) {
    return {.Alias = entry.Alias,
            .Volume = entry.useDefaults ? Defaults().defaultVolume : entry.volume,
            .Pitch = entry.useDefaults ? Defaults().defaultPitch : entry.pitch,
            .Clip = entry.clip,
            .Queue = entry.useDefaults ? QueueBehaviour::Use_Default : entry.queue};
}

MusicConfig::MusicConfig(SoundConfig request, LoopBehaviour loop) : SoundConfig(std::move(request)) {
    // Only Use_Default consults the settings; otherwise just LoopBehaviour::Loop gives true.
    Loop = loop == LoopBehaviour::Use_Default ? Defaults().defaultMusicLoop : loop == LoopBehaviour::Loop;
}

MusicConfig::MusicConfig(const MusicParity& entry)
    : MusicConfig(From(entry), entry.useDefaults ? LoopBehaviour::Use_Default : entry.loop) {}

}  // namespace game
