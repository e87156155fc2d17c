#pragma once

#include <array>

#include "game/Klondike/GamePokerDecks.h"

namespace game {

class ShuffleAlgorithm;
struct PokerConfig;

/// The card game's shipped data: the table's settings, the deals and the catalogue of faces and backs. Each
/// is loaded on first use and kept for the run.
class Klondike {
public:
    static constexpr const char* EMPTY_SPRITE_NAME_FINALS = "Finals_Empty";
    static constexpr const char* EMPTY_SPRITE_NAME_COLUMNS = "Columns_Empty";
    static constexpr const char* EMPTY_SPRITE_NAME_MAIN = "MainDeck_Empty";
    static constexpr const char* EMPTY_SPRITE_NAME_OUTDECK = "OutDeck_Empty";

    /// Loads all three now.
    static void Initialize();

    /// Never null: without the shipped record, one with the class defaults.
    static std::shared_ptr<const PokerConfig> DefaultPokerConfig();

    /// The deal of that name, else the one named "Random", else null.
    static std::shared_ptr<const ShuffleAlgorithm> GetShuffle(const std::string& name);
    /// The deal that the remote configuration names for these choices, as `GetShuffle` finds it.
    static std::shared_ptr<const ShuffleAlgorithm> GetShuffleByDifficulty(DifficultyEnum dif,
                                                                          DrawModeEnum mode);
    static std::vector<std::string> GetShuffleNames();

    // The queries of `GamePokerDecks`. A missing catalogue answers as an empty one.
    static std::shared_ptr<PokerDeckStore> GetAnverso(const std::string& key) {
        return Decks()->GetAnverso(key);
    }
    static std::shared_ptr<PokerDeckStore> GetDefaultAnverso() { return Decks()->GetDefaultAnverso(); }
    static std::string GetDefaultAnverso_key() { return Decks()->GetDefaultAnverso_key(); }
    static bool AnversoKeyExists(const std::string& key) { return Decks()->AnversoKeyExists(key); }
    static std::vector<std::string> GetAllAnversoKeys() { return Decks()->GetAllAnversoKeys(); }
    static std::vector<std::shared_ptr<PokerDeckStore>> GetAllAnversos() { return Decks()->GetAllAnversos(); }
    static Sprite GetReverso(const std::string& key) { return Decks()->GetReverso(key); }
    static Sprite GetDefaultReverso() { return Decks()->GetDefaultReverso(); }
    static std::string GetDefaultReverso_key() { return Decks()->GetDefaultReverso_key(); }
    static bool ReversoKeyExists(const std::string& key) { return Decks()->ReversoKeyExists(key); }
    static std::vector<std::string> GetAllReversoKeys() { return Decks()->GetAllReversoKeys(); }
    static std::vector<Sprite> GetAllReversos() { return Decks()->GetAllReversos(); }

    static Sprite GetReversoSprite(const std::string& key) { return GetReverso(key); }
    static Sprite GetEmptySprite_Main() { return GetReversoSprite(EMPTY_SPRITE_NAME_MAIN); }
    static Sprite GetEmptySprite_Out() { return GetReversoSprite(EMPTY_SPRITE_NAME_OUTDECK); }
    static Sprite GetEmptySprite_Columns() { return GetReversoSprite(EMPTY_SPRITE_NAME_COLUMNS); }
    static Sprite GetEmptySprite_Finals() { return GetReversoSprite(EMPTY_SPRITE_NAME_FINALS); }
    /// Indexed by `PokerPosition_Deck_Enum`.
    static std::array<Sprite, 4> GetAllEmptySprite();

private:
    static std::shared_ptr<const GamePokerDecks> Decks();
};

}  // namespace game
