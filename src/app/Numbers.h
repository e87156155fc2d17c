/*
 * Reads number lists strictly: spaces, a leading plus or leftover text make the whole result
 * empty.
 */
#pragma once

#include <array>
#include <charconv>
#include <cmath>
#include <optional>
#include <string_view>

namespace app {

/// Exactly `N` finite numbers with `separator` between them, or nothing.
template <class T, std::size_t N>
std::optional<std::array<T, N>> ParseNumbers(std::string_view text, char separator = ',') {
    std::array<T, N> numbers{};
    const char* next = text.data();
    const char* const end = next + text.size();
    for (std::size_t index = 0; index < N; ++index) {
        // A separator is required before every number but the first.
        if (index > 0 && (next == end || *next++ != separator)) return std::nullopt;
        const auto [rest, error] = std::from_chars(next, end, numbers[index]);
        // For floating-point types `from_chars` also accepts "inf" and "nan", which are refused
        // here.
        if (error != std::errc() || !std::isfinite(numbers[index])) return std::nullopt;
        next = rest;
    }
    return next == end ? std::optional(numbers) : std::nullopt;
}

}  // namespace app
