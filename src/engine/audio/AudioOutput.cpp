/*
 * Plays voices through OpenAL, on the system's device or on a loopback one that renders into
 * memory. `Open` works on another thread and leaves its mixer in a future, which `Update`
 * collects; until then `Start` returns `Voice::None`. The mixer owns the device, its context, a
 * buffer for each clip name and a source for each voice. `Update` must run regularly, as it frees
 * ended sources and puts the silent device to rest.
 */
#include "engine/audio/AudioOutput.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <dlfcn.h>

#include <cstdlib>
#include <future>
#include <map>
#include <utility>

#include "engine/audio/AudioClip.h"
#include "engine/core/Time.h"

namespace engine::AudioOutput {
namespace {

/// Long enough that the mixer stays awake between the moves of a brisk player.
constexpr double kSecondsBeforeRest = 3;

/// An open device and all that lives on it.
class Mixer {
public:
    /// Takes over `device`. Null when that is null or refuses the attributes.
    static std::unique_ptr<Mixer> On(ALCdevice* device, const std::vector<ALCint>& attributes) {
        if (!device) return nullptr;
        // The mixer is built even around a null context, so that its destructor closes the device
        // on the failure paths too.
        std::unique_ptr<Mixer> mixer(new Mixer(device, alcCreateContext(device, attributes.data())));
        return mixer->context_ && alcMakeContextCurrent(mixer->context_) ? std::move(mixer) : nullptr;
    }
    Mixer(const Mixer&) = delete;
    ~Mixer() {
        // The order matters: OpenAL refuses to delete a buffer that a source still uses, the
        // context must not be current when it is destroyed, and the device closes last.
        for (const auto& [voice, source] : sources_) alDeleteSources(1, &source);
        for (const auto& [name, buffer] : buffers_) alDeleteBuffers(1, &buffer);
        alcMakeContextCurrent(nullptr);
        if (context_) alcDestroyContext(context_);
        alcCloseDevice(device_);
    }

    ALCdevice* Device() const { return device_; }
    bool IsMixing() const { return mixing_; }

    void Start(Voice voice, const AudioClip& clip, const Mix& mix) {
        ALuint source = 0;
        alGenSources(1, &source);
        // The number of sources is limited. When none is left the voice stays silent, and later
        // calls that name it find nothing.
        if (!alIsSource(source)) return;
        sources_[voice] = source;
        alSourcei(source, AL_BUFFER, static_cast<ALint>(BufferOf(clip)));
        Adjust(voice, mix);
        // A source added during a pause stays in its initial state, which `ForgetEnded` does not
        // take for an end. `SetPaused(false)` then starts it with the others.
        if (paused_) return;
        alSourcePlay(source);
        SetMixing(true);
    }

    void Adjust(Voice voice, const Mix& mix) {
        const auto found = sources_.find(voice);
        if (found == sources_.end()) return;
        alSourcef(found->second, AL_GAIN, mix.Volume);
        alSourcef(found->second, AL_PITCH, mix.Pitch);
        alSourcei(found->second, AL_LOOPING, mix.Loop);
    }

    void Stop(Voice voice) {
        // An unknown voice, `Voice::None` included, yields an empty node and nothing happens.
        if (const auto entry = sources_.extract(voice)) alDeleteSources(1, &entry.mapped());
    }

    void SetPaused(bool paused) {
        if (std::exchange(paused_, paused) == paused) return;
        // Must come before the loop: playing a source that has already stopped would start it
        // again from its beginning.
        ForgetEnded();
        for (const auto& [voice, source] : sources_) paused ? alSourcePause(source) : alSourcePlay(source);
        SetMixing(!paused && !sources_.empty());
    }

    void Update() {
        // Noted before the ended sources go, so the frame that finds the last one finished still
        // counts as sound. If that is at second 10, the device rests at the first update after
        // second 13.
        if (!sources_.empty()) lastSound_ = Time::RealNow();
        ForgetEnded();
        if (Time::RealNow() - lastSound_ > kSecondsBeforeRest) SetMixing(false);
    }

private:
    Mixer(ALCdevice* device, ALCcontext* context) : device_(device), context_(context) {}

    ALuint BufferOf(const AudioClip& clip) {
        // A new entry starts as 0, which OpenAL never gives to a buffer it generates, so 0 means
        // not uploaded yet. Later clips of the same name reuse the buffer.
        ALuint& buffer = buffers_[clip.Name()];
        if (buffer == 0) {
            alGenBuffers(1, &buffer);
            alBufferData(buffer, AL_FORMAT_MONO16, clip.Samples().data(),
                         static_cast<ALsizei>(clip.Samples().size_bytes()), clip.SampleRate());
        }
        return buffer;
    }

    void ForgetEnded() {
        std::erase_if(sources_, [](const auto& entry) {
            // Preset so that a source whose state cannot be read is dropped as well.
            ALint state = AL_STOPPED;
            alGetSourcei(entry.second, AL_SOURCE_STATE, &state);
            if (state == AL_STOPPED) alDeleteSources(1, &entry.second);
            return state == AL_STOPPED;
        });
    }

    void SetMixing(bool mixing) {
        // Only a change reaches the device, so callers may repeat a state freely.
        if (std::exchange(mixing_, mixing) == mixing) return;
        mixing ? alcDeviceResumeSOFT(device_) : alcDevicePauseSOFT(device_);
    }

    ALCdevice* device_;
    ALCcontext* context_;
    std::map<std::string, ALuint> buffers_;
    std::map<Voice, ALuint> sources_;
    double lastSound_ = 0;
    bool mixing_ = true;
    bool paused_ = false;
};

void IgnoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

/// A machine without a sound card is no error, but ALSA would print a page about it.
void HushAlsa() {
    // Looked up at run time, so the program also starts where ALSA is missing. The library is left
    // open, since unloading it would lose the handler.
    void* alsa = ::dlopen("libasound.so.2", RTLD_LAZY);
    void* setHandler = alsa ? ::dlsym(alsa, "snd_lib_error_set_handler") : nullptr;
    if (setHandler) reinterpret_cast<int (*)(decltype(&IgnoreAlsaError))>(setHandler)(IgnoreAlsaError);
}

std::unique_ptr<Mixer> mixer;
std::future<std::unique_ptr<Mixer>> opening;
// Counts on across mixers, so a voice from a closed device never names a newer sound. The first
// voice is 1, as 0 is `Voice::None`.
std::uint64_t voicesStarted = 0;
// Kept outside the mixer because a pause can arrive while the device is still opening.
bool appPaused = false;

}  // namespace

void Open() {
    Close();
    ::setenv("ALSOFT_LOGLEVEL", "0", /*overwrite=*/0);
    opening = std::async(std::launch::async, [] {
        // Has to precede opening the device, which is what makes ALSA print.
        HushAlsa();
        return Mixer::On(alcOpenDevice(nullptr), {ALC_HRTF_SOFT, ALC_FALSE, 0});
    });
}

void Close() {
    // Waits for an opening under way and takes its result; otherwise a later `Update` would bring
    // the device back after the close.
    if (opening.valid()) mixer = opening.get();
    mixer.reset();
}

void OpenLoopback() {
    Close();
    mixer = Mixer::On(alcLoopbackOpenDeviceSOFT(nullptr),
                      {ALC_FREQUENCY, kLoopbackRate, ALC_FORMAT_CHANNELS_SOFT, ALC_MONO_SOFT,
                       ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT, 0});
}

std::vector<float> RenderLoopback(float seconds) {
    // Half a second gives 22,050 samples. They stay 0 while the mixer rests or when there is none.
    std::vector<float> samples(static_cast<std::size_t>(seconds * kLoopbackRate));
    if (IsMixing())
        alcRenderSamplesSOFT(mixer->Device(), samples.data(), static_cast<ALCsizei>(samples.size()));
    return samples;
}

bool IsMixing() {
    return mixer && mixer->IsMixing();
}

Voice Start(const AudioClip& clip, const Mix& mix) {
    if (!mixer) return Voice::None;
    const Voice voice{++voicesStarted};
    mixer->Start(voice, clip, mix);
    return voice;
}

void Adjust(Voice voice, const Mix& mix) {
    if (mixer) mixer->Adjust(voice, mix);
}

void Stop(Voice voice) {
    if (mixer) mixer->Stop(voice);
}

void SetPaused(bool paused) {
    appPaused = paused;
    if (mixer) mixer->SetPaused(paused);
}

void Update() {
    // A wait of zero only polls, so the frame never blocks on a slow device. `get` empties the
    // future, so each opening is collected once.
    if (opening.valid() && opening.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
        mixer = opening.get();
        SetPaused(appPaused);
    }
    if (mixer) mixer->Update();
}

}  // namespace engine::AudioOutput
