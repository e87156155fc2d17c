/*
 * Loads WAV files as mono 16-bit samples that all copies of a clip share. `Load` keeps the outcome
 * for each name until the process ends. The accessors go through `Content`, which gives a silent
 * record for an empty clip, so they need no null checks of their own.
 */
#include "engine/audio/AudioClip.h"

#include <SDL.h>

#include <map>
#include <vector>

#include "engine/core/Log.h"
#include "engine/resources/Resources.h"

namespace engine {

struct AudioClip::Data {
    std::string name;
    // 1 rather than 0, so that the length of an empty clip is 0 / 1 = 0 and not a division by
    // zero.
    int sampleRate = 1;
    std::vector<std::int16_t> samples;

    /// False leaves the reason with SDL.
    bool Read(const std::filesystem::path& file) {
        SDL_AudioSpec format;
        Uint8* bytes = nullptr;
        Uint32 length = 0;
        if (!SDL_LoadWAV(file.c_str(), &format, &bytes, &length)) return false;
        const std::unique_ptr<Uint8, decltype(&SDL_FreeWAV)> owner(bytes, SDL_FreeWAV);

        // Changes only the sample format and the channel count. The rate is the same on both
        // sides, so `format.freq` still holds for the result.
        const std::unique_ptr<SDL_AudioStream, decltype(&SDL_FreeAudioStream)> toMono(
            SDL_NewAudioStream(format.format, format.channels, format.freq, AUDIO_S16SYS, 1, format.freq),
            SDL_FreeAudioStream);
        if (!toMono || SDL_AudioStreamPut(toMono.get(), bytes, static_cast<int>(length)) != 0) return false;
        // Without the flush the stream could hold back its last samples while it waits for more
        // input.
        SDL_AudioStreamFlush(toMono.get());
        const int size = SDL_AudioStreamAvailable(toMono.get());
        sampleRate = format.freq;
        samples.resize(size / sizeof(std::int16_t));
        return SDL_AudioStreamGet(toMono.get(), samples.data(), size) > 0;
    }
};

AudioClip AudioClip::Load(const std::string& name) {
    static std::map<std::string, AudioClip> loaded;
    const auto [entry, isNew] = loaded.try_emplace(name);
    // A name that failed stays in the map as an empty clip, so its file is tried and its error
    // logged only once.
    if (isNew && !name.empty()) {
        auto data = std::make_shared<Data>(Data{name});
        if (data->Read(Resources::Root() / "sound" / (name + ".wav"))) {
            entry->second.data_ = std::move(data);
        } else {
            Log::Error("Cannot load the sound '" + name + "': " + SDL_GetError());
        }
    }
    return entry->second;
}

const AudioClip::Data& AudioClip::Content() const {
    static const Data silence;
    return data_ ? *data_ : silence;
}

const std::string& AudioClip::Name() const {
    return Content().name;
}

float AudioClip::Length() const {
    // For example, 22,050 samples at 44,100 a second last 0.5 seconds.
    return static_cast<float>(Samples().size()) / static_cast<float>(SampleRate());
}

std::span<const std::int16_t> AudioClip::Samples() const {
    return Content().samples;
}

int AudioClip::SampleRate() const {
    return Content().sampleRate;
}

void AudioClip::Transfer(Archive& ar) {
    std::string name = Name();
    ar.Value(name);
    if (ar.Reading()) *this = Load(name);
}

}  // namespace engine
