#pragma once

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <random>

namespace test {

/// Seeded chance that leaves the game's own generator alone.
class Dice {
public:
    explicit Dice(std::uint32_t seed) : generator_(seed) {}

    /// Both ends included.
    int Between(int low, int high) { return std::uniform_int_distribution(low, high)(generator_); }
    std::size_t Below(std::size_t count) { return generator_() % count; }
    /// From 0 to 1.
    float Share() { return std::uniform_real_distribution<float>()(generator_); }
    bool OneIn(int count) { return Below(count) == 0; }

    const auto& Pick(const auto& choices) { return choices[Below(std::size(choices))]; }
    template <class T>
    T OneOf(std::initializer_list<T> choices) {
        return choices.begin()[Below(choices.size())];
    }

private:
    std::mt19937 generator_;
};

}  // namespace test
