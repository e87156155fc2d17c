#pragma once

#include <cstdint>
#include <string>

namespace platform {

/// An exact amount of money, not below zero, that keeps the digits it was given: {199, 2} is 1.99.
struct Decimal {
    std::int64_t Digits = 0;
    /// How many of the digits follow the separator.
    int Places = 0;

    /// Exact, so it gains a place: 2.99 gives 1.495.
    Decimal Half() const { return {Digits * 5, Places + 1}; }
    /// This as a percentage of `whole`, which is not 0. Halves go to the even number.
    std::int64_t PercentOf(Decimal whole) const;
    double ToDouble() const;
    /// Every digit, with the separator of a locale such as "de_DE".
    std::string ToString(const std::string& locale = {}) const;
};

}  // namespace platform
