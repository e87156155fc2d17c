#pragma once

#include "game/presentation/SoundFrameWork/SoundParity.h"

namespace game {

/// The record "SoundStoreSettings".
struct SoundStoreSettings {
    std::vector<SoundParity> Sounds;
    std::vector<MusicParity> Musics;

    void Fields(Archive& ar) { RECORD_FIELDS(ar, Sounds, Musics); }
};

/// Finds sounds and music by their exact alias. The entries that it answers live as long as its record.
class SoundStore : public Component {
public:
    /// Null leaves the store empty.
    void Initialize(std::shared_ptr<const SoundStoreSettings> record);

    const std::vector<SoundParity>& Sounds() const { return settings_->Sounds; }
    const std::vector<MusicParity>& Musics() const { return settings_->Musics; }

    /// In the record's order.
    std::vector<const SoundParity*> GetAllAlias(const std::string& alias) const;
    std::vector<const MusicParity*> GetAllMusicAlias(const std::string& alias) const;
    /// A random one of those, or null.
    const SoundParity* GetAlias(const std::string& alias) const;
    const MusicParity* GetMusicAlias(const std::string& alias) const;

private:
    std::shared_ptr<const SoundStoreSettings> settings_ = std::make_shared<SoundStoreSettings>();
};

}  // namespace game
