#pragma once

#include <algorithm>
#include <initializer_list>
#include <stdexcept>

#include "game/Prelude.h"

namespace game {

/// A small dictionary that keeps the order of insertion, and that records store as the parallel arrays
/// "_keys" and "_values".
template <class TKey, class TValue>
class SerializableDictionary {
public:
    using Pair = std::pair<TKey, TValue>;

    SerializableDictionary() = default;
    SerializableDictionary(std::initializer_list<Pair> pairs) {
        for (const Pair& pair : pairs) Set(pair.first, pair.second);
    }

    /// Null when the key is not there. Valid until the next change.
    TValue* Find(const TKey& key) { return FindIn(pairs_, key); }
    const TValue* Find(const TKey& key) const { return FindIn(pairs_, key); }
    bool ContainsKey(const TKey& key) const { return Find(key) != nullptr; }
    bool Contains(const TKey& key, const TValue& value) const {
        return ContainsKey(key) && *Find(key) == value;
    }
    /// Throws `std::out_of_range` when the key is not there.
    const TValue& At(const TKey& key) const {
        if (!ContainsKey(key)) throw std::out_of_range("The key is not in the dictionary");
        return *Find(key);
    }
    TValue ValueOr(const TKey& key, TValue fallback = {}) const {
        return ContainsKey(key) ? *Find(key) : fallback;
    }

    /// Adds the pair or replaces the value.
    void Set(const TKey& key, TValue value) {
        if (TValue* existing = Find(key)) {
            *existing = std::move(value);
        } else {
            pairs_.emplace_back(key, std::move(value));
        }
    }
    /// Throws `std::invalid_argument` when the key is there already.
    void Add(const TKey& key, TValue value) {
        if (ContainsKey(key)) throw std::invalid_argument("The key is already in the dictionary");
        pairs_.emplace_back(key, std::move(value));
    }
    bool Remove(const TKey& key) {
        return std::erase_if(pairs_, [&](const Pair& pair) { return pair.first == key; }) > 0;
    }
    /// Only when the value is equal too.
    bool Remove(const TKey& key, const TValue& value) { return Contains(key, value) && Remove(key); }
    void Clear() { pairs_.clear(); }

    int Count() const { return static_cast<int>(pairs_.size()); }
    std::vector<TKey> Keys() const { return Column(&Pair::first); }
    std::vector<TValue> Values() const { return Column(&Pair::second); }
    auto begin() const { return pairs_.begin(); }
    auto end() const { return pairs_.end(); }
    bool operator==(const SerializableDictionary&) const = default;

    /// A key without a value gets an empty one, and a repeated key keeps its last.
    void Fields(Archive& ar) {
        std::vector<TKey> _keys = Keys();
        std::vector<TValue> _values = Values();
        RECORD_FIELDS(ar, _keys, _values);
        if (!ar.Has("_keys") || !ar.Has("_values")) return;
        Clear();
        _values.resize(_keys.size());
        for (std::size_t index = 0; index < _keys.size(); ++index)
            Set(_keys[index], std::move(_values[index]));
    }

private:
    static auto* FindIn(auto& pairs, const TKey& key) {
        const auto found = std::ranges::find(pairs, key, &Pair::first);
        return found == pairs.end() ? nullptr : &found->second;
    }

    template <class Member>
    std::vector<Member> Column(Member Pair::*member) const {
        std::vector<Member> column;
        for (const Pair& pair : pairs_) column.push_back(pair.*member);
        return column;
    }

    std::vector<Pair> pairs_;
};

}  // namespace game
