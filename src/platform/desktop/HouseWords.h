#pragma once

#include <array>
#include <string_view>

namespace platform {

/// What the house ads say. Like a network's ads, they speak the phone's language, whatever the game speaks.
struct HouseWords {
    /// The mark on every house ad.
    std::string_view Mark;
    std::string_view Pitch;
    /// The name of each format, in the order of `AdFormat`.
    std::array<std::string_view, 5> Formats;
    /// With "{}" where the whole seconds left go.
    std::string_view RewardIn, ClosesIn;

    /// For a locale such as "de_DE" or "pt-BR"; English for a language that the ads do not speak.
    static const HouseWords& For(std::string_view locale);
};

}  // namespace platform
