/*
 * Answers by place in the dictionaries, so the order of their entries matters. The pictures of
 * empty piles are cut from the lists of backs and can't become the default, yet `GetReverso` still
 * finds them by key.
 */
#include "game/Klondike/GamePokerDecks.h"

namespace game {
namespace {

constexpr std::size_t kEmptyPilePictures = 4;

template <class T>
T FirstOf(const std::vector<T>& items) {
    return items.empty() ? T{} : items.front();
}

template <class T>
std::vector<T> WithoutEmptyPiles(const std::vector<T>& items) {
    // The `min` keeps the start within a catalogue of fewer than four entries; the list is then
    // empty and `FirstOf` gives an empty value.
    return {items.begin() + std::min(kEmptyPilePictures, items.size()), items.end()};
}

}  // namespace

std::shared_ptr<PokerDeckStore> GamePokerDecks::GetDefaultAnverso() const {
    return FirstOf(GetAllAnversos());
}

std::string GamePokerDecks::GetDefaultAnverso_key() const {
    return FirstOf(GetAllAnversoKeys());
}

Sprite GamePokerDecks::GetDefaultReverso() const {
    return FirstOf(GetAllReversos());
}

std::string GamePokerDecks::GetDefaultReverso_key() const {
    return FirstOf(GetAllReversoKeys());
}

std::vector<std::string> GamePokerDecks::GetAllReversoKeys() const {
    return WithoutEmptyPiles(Reversos.Keys());
}

std::vector<Sprite> GamePokerDecks::GetAllReversos() const {
    return WithoutEmptyPiles(Reversos.Values());
}

}  // namespace game
