#pragma once

#include "game/foundation/core/Singleton.h"
#include "game/presentation/SoundFrameWork/SoundSettings.h"

namespace game {

class MusicSource;
class SoundSource;
class SoundStore;

/// Plays sounds by alias on a few channels, and music on one more. The play operations answer the channel
/// that got the request, or null when there was nothing to play. Times are seconds of game time.
///
/// The settings in force are its own fields; `ReDoSettings` takes over those of its record.
class SoundSystem : public Singleton<SoundSystem>, public SoundSettings {
public:
    /// Logs what the channels do and what could not be played.
    static inline bool debug = false;

    Signal<float> OnSoundMasterVolumeChanged, OnMusicMasterVolumeChanged;
    std::vector<Ref<SoundSource>> sources;
    Ref<MusicSource> musicSource;
    Ref<SoundStore> soundStore;

    SoundSystem() { isPersistent = true; }

    /// Plays an alias as its store entry says. Does nothing while there is no sound system.
    static void Play(const std::string& alias);

    /// Builds the channels. The record may be null; a null store means the one on the same object.
    void Initialize(std::shared_ptr<const SoundSettings> record, SoundStore* store);
    void ReDoSettings();
    QueueBehaviour GetDefaultBehaviour() const { return static_cast<QueueBehaviour>(defaultQueueBehaviour); }

    // Master volumes, 0 to 1.

    float MasterSoundVolume() const { return masterSoundVolume; }
    float MasterMusicVolume() const { return masterMusicVolume; }
    void SetMasterSoundVolume(float volume);
    void SetMasterMusicVolume(float volume);
    void InitializeVolumes(float soundVolume, float musicVolume);

    // Sounds. A pitch below -3 in the long form of `PlayClipCustom` means the default pitch.

    SoundSource* PlayClipAlias(const std::string& alias, bool useDefaultValues = false, float fadeIn = 0,
                               float fadeOut = 0, Action onFinish = {});
    SoundSource* PlayClipAlias(const std::string& alias, float volume, float pitch, QueueBehaviour queue,
                               float fadeIn = 0, float fadeOut = 0, Action onFinish = {});
    SoundSource* PlayClipCustom(AudioClip clip);
    SoundSource* PlayClipCustom(AudioClip clip, float volume);
    SoundSource* PlayClipCustom(AudioClip clip, float volume, float pitch, float fadeInTime,
                                float fadeOutTime, Action onFinish, QueueBehaviour queue);
    SoundSource* PlayClipCustom(SoundConfig request);
    void StopClip(const AudioClip& clip, float fadeOut = 0, Action onFinish = {});
    void StopClipAlias(const std::string& alias, float fadeOut = 0, const Action& onFinish = {});
    void FadeSound(SoundSource& source, float time, float targetVolume, Action onFinish = {});
    /// False when no channel plays the alias.
    bool FadeSound(const std::string& alias, float time, float targetVolume, Action onFinish = {});
    SoundSource* SearchSoundSourcePlayingThisAlias(const std::string& alias) const;
    bool IsPlayingSound(const std::string& alias) const;

    // Music.

    MusicSource* PlayMusicAlias(const std::string& alias, bool useDefaultValues = false, float fadeIn = 0,
                                float fadeOut = 0, Action onFinish = {});
    MusicSource* PlayMusicAlias(const std::string& alias, float volume, float pitch, QueueBehaviour queue,
                                LoopBehaviour loop, float fadeIn = 0, float fadeOut = 0,
                                Action onFinish = {});
    MusicSource* PlayMusicCustom(AudioClip clip);
    MusicSource* PlayMusicCustom(AudioClip clip, float volume);
    MusicSource* PlayMusicCustom(AudioClip clip, float volume, LoopBehaviour loop, float pitch,
                                 float fadeInTime, float fadeOutTime, Action onFinish, QueueBehaviour queue);
    MusicSource* PlayMusicCustom(MusicConfig request);
    void StopMusic(float fadeOut = 0, Action onFinish = {});
    void FadeMusic(float time, float targetVolume, Action onFinish = {});
    bool IsPlayingMusic(const std::string& alias) const;

    // The store's entries; of several with one alias, a random one.

    const SoundParity* GetSoundByAlias(const std::string& alias) const;
    std::vector<const SoundParity*> GetAllSoundByAlias(const std::string& alias) const;
    const MusicParity* GetMusicByAlias(const std::string& alias) const;

private:
    void FillReferences();
    SoundSource* GetFreeAudioSource() const;
    const SoundStore* StoreOrWarn() const;

    std::shared_ptr<const SoundSettings> settings_;
};

}  // namespace game
