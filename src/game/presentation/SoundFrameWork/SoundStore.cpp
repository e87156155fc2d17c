/*
 * Answers an alias with pointers to the matching entries of the loaded record, by a linear search
 * on each call; the single-entry forms draw one of the matches at random.
 */
#include "game/presentation/SoundFrameWork/SoundStore.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/presentation/SoundFrameWork/SoundSystem.h"

namespace game {
namespace {

template <class Entry>
std::vector<const Entry*> LookForAlias(const std::vector<Entry>& entries, const std::string& alias,
                                       std::string_view warningWhenEmpty) {
    if (entries.empty() && SoundSystem::debug) Log::Warning(warningWhenEmpty);
    std::vector<const Entry*> matches;
    for (const Entry& entry : entries) {
        // Points into the record itself, so the pointer is good only while that record lives.
        if (entry.Alias == alias) matches.push_back(&entry);
    }
    return matches;
}

// Null for no matches; an entry stored twice under an alias counts twice in the draw.
template <class Entry>
const Entry* RandomItem(const std::vector<const Entry*>& entries) {
    return entries.empty() ? nullptr : entries[Random::Range(0, static_cast<int>(entries.size()))];
}

}  // namespace

void SoundStore::Initialize(std::shared_ptr<const SoundStoreSettings> record) {
    // An empty record stands in for null, so `settings_` can be read without a test.
    settings_ = record ? std::move(record) : std::make_shared<SoundStoreSettings>();
}

std::vector<const SoundParity*> SoundStore::GetAllAlias(const std::string& alias) const {
    return LookForAlias(Sounds(), alias, "El Store de Sonidos esta vacío!");
}

std::vector<const MusicParity*> SoundStore::GetAllMusicAlias(const std::string& alias) const {
    return LookForAlias(Musics(), alias, "El Store de Música esta vacío!");
}

const SoundParity* SoundStore::GetAlias(const std::string& alias) const {
    return RandomItem(GetAllAlias(alias));
}

const MusicParity* SoundStore::GetMusicAlias(const std::string& alias) const {
    return RandomItem(GetAllMusicAlias(alias));
}

}  // namespace game
