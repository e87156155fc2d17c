#pragma once

#include "game/Klondike/PokerDeckStore.h"
#include "game/foundation/core/SerializableDictionary.h"

namespace game {

using Anverso_Dicctionary = SerializableDictionary<std::string, std::shared_ptr<PokerDeckStore>>;
using Reverso_Dicctionary = SerializableDictionary<std::string, Sprite>;

/// The catalogue of card faces ("anversos") and backs ("reversos"). What it lacks is answered with null or
/// an empty value.
struct GamePokerDecks {
    /// The first is the default.
    Anverso_Dicctionary Anversos;
    /// The four pictures of empty piles, and then the backs, of which the first is the default.
    Reverso_Dicctionary Reversos;

    std::shared_ptr<PokerDeckStore> GetAnverso(const std::string& key) const { return Anversos.ValueOr(key); }
    std::shared_ptr<PokerDeckStore> GetDefaultAnverso() const;
    std::string GetDefaultAnverso_key() const;
    bool AnversoKeyExists(const std::string& key) const { return Anversos.ContainsKey(key); }
    std::vector<std::string> GetAllAnversoKeys() const { return Anversos.Keys(); }
    std::vector<std::shared_ptr<PokerDeckStore>> GetAllAnversos() const { return Anversos.Values(); }

    Sprite GetReverso(const std::string& key) const { return Reversos.ValueOr(key); }
    Sprite GetDefaultReverso() const;
    std::string GetDefaultReverso_key() const;
    bool ReversoKeyExists(const std::string& key) const { return Reversos.ContainsKey(key); }
    std::vector<std::string> GetAllReversoKeys() const;
    std::vector<Sprite> GetAllReversos() const;

    void Fields(Archive& ar) { RECORD_FIELDS(ar, Anversos, Reversos); }
};

}  // namespace game
