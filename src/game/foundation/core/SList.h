/*
 * Keeps a vector whose size is the capacity and a count of how many slots at its front are in use.
 * Adding fills the next slot, and access goes through one check against both limits. Unused slots
 * hold default-made items, so `T` needs a default constructor.
 */
#pragma once

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>
#include <vector>

namespace game {

/// A list that grows only when it is told to. A bad index throws `std::out_of_range`.
template <class T>
class SList {
public:
    static constexpr int MAX_CAPACITY = 100;

    SList() = default;
    /// Begins with `initialCount` empty items.
    SList(int initialCount, int maxCapacity) : values(maxCapacity), count(initialCount) {
        if (count < 0 || count > maxCapacity) throw std::out_of_range("The count exceeds the capacity");
    }

    int Count() const { return count; }
    int Capacity() const { return static_cast<int>(values.size()); }
    int maxCount() const { return Capacity(); }

    T& operator[](int index) { return values[Checked(index)]; }
    const T& operator[](int index) const { return values[Checked(index)]; }

    /// False when the list is full.
    bool Add(T item) {
        if (count == Capacity()) return false;
        values[count++] = std::move(item);
        return true;
    }

    bool RemoveAt(int index) {
        values.erase(values.begin() + Checked(index));
        // Replaces the erased slot at the end, so the capacity stays: with 3 of 5 used, removing
        // leaves 2 of 5.
        values.emplace_back();
        --count;
        return true;
    }

    // A negative amount shrinks the list, but never below the items in use. Growing may move the
    // items, which invalidates references to them.
    void IncreaseCapacity(int amount) { values.resize(std::max(count, Capacity() + amount)); }

private:
    int Checked(int index) const {
        // The capacity is tested first so that the message names the limit that was passed: with 3
        // of 5 used, 7 fails here and 3 fails at the next test.
        if (index >= Capacity()) {
            throw std::out_of_range(
                fmt::format("Index Out Of Max Range: {} is equal or greater than {}", index, Capacity()));
        }
        if (index >= count) {
            throw std::out_of_range(
                fmt::format("Index Out Of Range: {} is equal or greater than {}", index, count));
        }
        if (index < 0) throw std::out_of_range("The index is negative");
        return index;
    }

    std::vector<T> values = std::vector<T>(MAX_CAPACITY);
    int count = 0;
};

}  // namespace game
