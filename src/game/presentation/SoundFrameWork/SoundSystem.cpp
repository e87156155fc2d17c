/*
 * Turns requests by alias, by clip or ready-made into a `SoundConfig` or `MusicConfig` and hands
 * them to a channel. An alias is looked up in the store first; the sound paths then pick the
 * channel that is free soonest, while music has its single one. `Initialize` must come before
 * playing, since it builds the channels on child objects; without them the play operations answer
 * null. Each channel gets the master volume when it is made, follows later changes through a
 * signal, and asks back for the default queue behaviour.
 */
#include "game/presentation/SoundFrameWork/SoundSystem.h"

#include "game/foundation/core/Trace.h"
#include "game/presentation/SoundFrameWork/MusicSource.h"
#include "game/presentation/SoundFrameWork/SoundStore.h"

namespace game {
namespace {

constexpr float kLowestPitch = -3;

void WarnNotFound(const std::string& alias) {
    if (SoundSystem::debug) Trace::LogWarning("Alias: " + alias + " not found");
}

/// A copy of the entry that the store found for `alias`, if it found one.
template <class Entry>
std::optional<Entry> CopyOrWarn(const Entry* entry, const std::string& alias, bool forceDefaults) {
    if (!entry) {
        WarnNotFound(alias);
        return std::nullopt;
    }
    Entry copy = *entry;
    // Changes the copy, not the store's entry. An entry that already uses the defaults keeps them
    // when `forceDefaults` is false.
    copy.useDefaults |= forceDefaults;
    return copy;
}

template <class Request>
Request WithFades(Request request, float fadeIn, float fadeOut, Action onFinish) {
    request.FadeInTime = fadeIn;
    request.FadeOutTime = fadeOut;
    request.OnClipFinish = std::move(onFinish);
    return request;
}

// A channel in the answer does not prove that the clip is heard: `SoundSource::PlayClip` may have
// queued or discarded it. A `MusicConfig` loses nothing when it is passed as a `SoundConfig`, for
// it adds no fields.
template <class Channel>
Channel* PlayOn(Channel* channel, SoundConfig request, const char* errorWithoutClip = "AudioClip is null") {
    if (!request.Clip && SoundSystem::debug) Trace::LogError(errorWithoutClip);
    if (!request.Clip || !channel) return nullptr;
    channel->PlayClip(std::move(request));
    return channel;
}

/// The request that the channel is playing, or null.
const SoundConfig* Playing(const SoundSource* channel) {
    // `LastClipPlayed` outlasts its clip, hence the test of `InUse`. The pointer leads into the
    // channel, where the next clip to start overwrites the request.
    return channel && channel->InUse() && channel->LastClipPlayed ? &*channel->LastClipPlayed : nullptr;
}

template <class Channel>
Channel& AddChannel(Object& object, SoundSystem& system, float volume, Signal<float>& onVolumeChanged) {
    // A child that was there before may have a player already, which is then kept.
    AudioPlayer& player = object.GetOrAdd<AudioPlayer>();
    Channel& channel = object.Add<Channel>();
    // The behaviour is asked for at each request that uses the default, so a change of the setting
    // counts from the next one.
    channel.Initialize(player, volume, onVolumeChanged,
                       [owner = Ref(system)] { return owner->GetDefaultBehaviour(); });
    return channel;
}

}  // namespace

void SoundSystem::Play(const std::string& alias) {
    if (SoundSystem* system = i()) system->PlayClipAlias(alias);
}

void SoundSystem::Initialize(std::shared_ptr<const SoundSettings> record, SoundStore* store) {
    // The record is only kept here; its values come into force through `ReDoSettings`.
    settings_ = std::move(record);
    soundStore = store ? store : Owner().Get<SoundStore>();
    FillReferences();
}

void SoundSystem::FillReferences() {
    std::vector<Ref<Object>> objects = Owner().ChildRefs();
    // Existing children become sound channels: with 5 wanted, 7 children lose the last two and 3
    // get two more. A negative number counts as 0.
    for (; std::ssize(objects) > std::max(NumberOfSoundChannels, 0); objects.pop_back())
        objects.back()->Destroy();
    while (std::ssize(objects) < NumberOfSoundChannels) objects.push_back(Owner().AddChild(""));

    for (Object* object : objects) {
        object->Name = "SoundChannel-" + std::to_string(sources.size() + 1);
        sources.push_back(
            AddChannel<SoundSource>(*object, *this, masterSoundVolume, OnSoundMasterVolumeChanged));
    }
    if (MusicChannel) {
        // Added after the children were counted, so it is not taken for a sound channel.
        musicSource = AddChannel<MusicSource>(Owner().AddChild("MusicChannel"), *this, masterMusicVolume,
                                              OnMusicMasterVolumeChanged);
    }
}

void SoundSystem::ReDoSettings() {
    // Copies the base part alone: channels stay as they are, and no volume signal is raised.
    if (settings_) static_cast<SoundSettings&>(*this) = *settings_;
}

void SoundSystem::SetMasterSoundVolume(float volume) {
    // Clamped before the signal, so a volume of 1.5 reaches the channels as 1.
    masterSoundVolume = Clamp01(volume);
    OnSoundMasterVolumeChanged.Raise(masterSoundVolume);
}

void SoundSystem::SetMasterMusicVolume(float volume) {
    masterMusicVolume = Clamp01(volume);
    OnMusicMasterVolumeChanged.Raise(masterMusicVolume);
}

void SoundSystem::InitializeVolumes(float soundVolume, float musicVolume) {
    SetMasterSoundVolume(soundVolume);
    SetMasterMusicVolume(musicVolume);
}

// Pairs compare the flag first, and false is less than true, so an idle channel wins; among busy
// ones the least time left does. With 4, 2 and 7 seconds left, the second is taken. The first of
// equals wins, and an empty list needs its own test because `min` must have an element.
SoundSource* SoundSystem::GetFreeAudioSource() const {
    if (sources.empty()) return nullptr;
    return std::ranges::min(sources, {}, [](const Ref<SoundSource>& source) {
        return std::pair(source->InUse(), source->TimeRemaining());
    });
}

SoundSource* SoundSystem::PlayClipAlias(const std::string& alias, bool useDefaultValues, float fadeIn,
                                        float fadeOut, Action onFinish) {
    const auto entry = CopyOrWarn(GetSoundByAlias(alias), alias, useDefaultValues);
    if (!entry) return nullptr;
    return PlayOn(GetFreeAudioSource(),
                  WithFades(SoundConfig::From(*entry), fadeIn, fadeOut, std::move(onFinish)));
}

SoundSource* SoundSystem::PlayClipAlias(const std::string& alias, float volume, float pitch,
                                        QueueBehaviour queue, float fadeIn, float fadeOut, Action onFinish) {
    const auto entry = CopyOrWarn(GetSoundByAlias(alias), alias, false);
    if (!entry) return nullptr;
    // Only the clip comes from the entry; its volume, pitch and queue behaviour give way to the
    // arguments.
    return PlayOn(GetFreeAudioSource(),
                  {alias, volume, pitch, entry->clip, fadeIn, fadeOut, std::move(onFinish), queue});
}

SoundSource* SoundSystem::PlayClipCustom(AudioClip clip) {
    return PlayClipCustom(std::move(clip), defaultVolume);
}

SoundSource* SoundSystem::PlayClipCustom(AudioClip clip, float volume) {
    return PlayClipCustom(std::move(clip), volume, defaultPitch, 0, 0, {}, QueueBehaviour::Use_Default);
}

SoundSource* SoundSystem::PlayClipCustom(AudioClip clip, float volume, float pitch, float fadeInTime,
                                         float fadeOutTime, Action onFinish, QueueBehaviour queue) {
    // A pitch of -3 is kept, while -4 becomes the default.
    if (pitch < kLowestPitch) pitch = defaultPitch;
    return PlayOn(GetFreeAudioSource(),
                  {"", volume, pitch, std::move(clip), fadeInTime, fadeOutTime, std::move(onFinish), queue});
}

SoundSource* SoundSystem::PlayClipCustom(SoundConfig request) {
    return PlayOn(GetFreeAudioSource(), std::move(request), "Clip is null");
}

// Stops the first channel found with the clip; others playing it go on. When none plays it,
// `onFinish` does not run.
void SoundSystem::StopClip(const AudioClip& clip, float fadeOut, Action onFinish) {
    for (SoundSource* source : sources) {
        const SoundConfig* playing = Playing(source);
        if (playing && playing->Clip == clip) return source->StopPlaying(fadeOut, std::move(onFinish));
    }
}

// Matches by clip, so it also stops one that was started without the alias. `onFinish` is passed
// along for each entry, so it may run more than once when variants play together.
void SoundSystem::StopClipAlias(const std::string& alias, float fadeOut, const Action& onFinish) {
    const std::vector<const SoundParity*> entries = GetAllSoundByAlias(alias);
    if (entries.empty()) WarnNotFound(alias);
    for (const SoundParity* entry : entries) StopClip(entry->clip, fadeOut, onFinish);
}

void SoundSystem::FadeSound(SoundSource& source, float time, float targetVolume, Action onFinish) {
    source.FadeTo(time, targetVolume, std::move(onFinish));
}

bool SoundSystem::FadeSound(const std::string& alias, float time, float targetVolume, Action onFinish) {
    SoundSource* source = SearchSoundSourcePlayingThisAlias(alias);
    if (source) source->FadeTo(time, targetVolume, std::move(onFinish));
    return source != nullptr;
}

SoundSource* SoundSystem::SearchSoundSourcePlayingThisAlias(const std::string& alias) const {
    for (SoundSource* source : sources) {
        const SoundConfig* playing = Playing(source);
        if (playing && playing->Alias == alias) return source;
    }
    return nullptr;
}

bool SoundSystem::IsPlayingSound(const std::string& alias) const {
    return SearchSoundSourcePlayingThisAlias(alias) != nullptr;
}

MusicSource* SoundSystem::PlayMusicAlias(const std::string& alias, bool useDefaultValues, float fadeIn,
                                         float fadeOut, Action onFinish) {
    const auto entry = CopyOrWarn(GetMusicByAlias(alias), alias, useDefaultValues);
    if (!entry) return nullptr;
    // `WithFades` keeps the type of its argument, so the request goes to the `MusicConfig` form.
    return PlayMusicCustom(WithFades(MusicConfig(*entry), fadeIn, fadeOut, std::move(onFinish)));
}

MusicSource* SoundSystem::PlayMusicAlias(const std::string& alias, float volume, float pitch,
                                         QueueBehaviour queue, LoopBehaviour loop, float fadeIn,
                                         float fadeOut, Action onFinish) {
    const auto entry = CopyOrWarn(GetMusicByAlias(alias), alias, false);
    if (!entry) return nullptr;
    return PlayMusicCustom(
        MusicConfig({alias, volume, pitch, entry->clip, fadeIn, fadeOut, std::move(onFinish), queue}, loop));
}

MusicSource* SoundSystem::PlayMusicCustom(AudioClip clip) {
    return PlayMusicCustom(std::move(clip), defaultVolume);
}

MusicSource* SoundSystem::PlayMusicCustom(AudioClip clip, float volume) {
    // The fields left out keep their initial values, so the queue behaviour and the loop follow
    // the settings.
    return PlayMusicCustom(MusicConfig({.Volume = volume, .Pitch = defaultPitch, .Clip = std::move(clip)}));
}

MusicSource* SoundSystem::PlayMusicCustom(AudioClip clip, float volume, LoopBehaviour loop, float pitch,
                                          float fadeInTime, float fadeOutTime, Action onFinish,
                                          QueueBehaviour queue) {
    if (pitch < kLowestPitch) pitch = defaultPitch;
    return PlayMusicCustom(MusicConfig(
        {"", volume, pitch, std::move(clip), fadeInTime, fadeOutTime, std::move(onFinish), queue}, loop));
}

// The other music forms end here. Without a music channel the answer is null.
MusicSource* SoundSystem::PlayMusicCustom(MusicConfig request) {
    return PlayOn(musicSource.Get(), std::move(request));
}

void SoundSystem::StopMusic(float fadeOut, Action onFinish) {
    // Without a music channel, `onFinish` is dropped.
    if (musicSource) musicSource->StopPlaying(fadeOut, std::move(onFinish));
}

void SoundSystem::FadeMusic(float time, float targetVolume, Action onFinish) {
    if (musicSource) musicSource->FadeTo(time, targetVolume, std::move(onFinish));
}

bool SoundSystem::IsPlayingMusic(const std::string& alias) const {
    const SoundConfig* playing = Playing(musicSource);
    return playing && playing->Alias == alias;
}

const SoundStore* SoundSystem::StoreOrWarn() const {
    // The warning depends on `debug`; the lookups below test for null either way.
    if (!soundStore && debug) Trace::LogWarning("No se encontró el SoundStore!");
    return soundStore;
}

const SoundParity* SoundSystem::GetSoundByAlias(const std::string& alias) const {
    const SoundStore* store = StoreOrWarn();
    return store ? store->GetAlias(alias) : nullptr;
}

std::vector<const SoundParity*> SoundSystem::GetAllSoundByAlias(const std::string& alias) const {
    const SoundStore* store = StoreOrWarn();
    return store ? store->GetAllAlias(alias) : std::vector<const SoundParity*>();
}

const MusicParity* SoundSystem::GetMusicByAlias(const std::string& alias) const {
    const SoundStore* store = StoreOrWarn();
    return store ? store->GetMusicAlias(alias) : nullptr;
}

}  // namespace game
