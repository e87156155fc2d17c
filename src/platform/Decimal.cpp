#include "platform/Decimal.h"

#include <fmt/format.h>

#include <algorithm>
#include <string_view>

namespace platform {
namespace {

std::int64_t PowerOfTen(int exponent) {
    return exponent > 0 ? 10 * PowerOfTen(exponent - 1) : 1;
}

char SeparatorOf(const std::string& locale) {
    constexpr std::string_view kCommaLanguages[] = {"ca", "cs", "da", "de", "el", "es", "fi", "fr",
                                                    "hu", "id", "it", "nb", "nl", "nn", "no", "pl",
                                                    "pt", "ro", "ru", "sv", "tr", "uk", "vi"};
    // Only the part before the underscore counts: "de_DE" is looked up as "de". An empty or
    // unlisted language gets a point.
    return std::ranges::count(kCommaLanguages, locale.substr(0, locale.find('_'))) > 0 ? ',' : '.';
}

}  // namespace

std::int64_t Decimal::PercentOf(Decimal whole) const {
    // Each side is multiplied by the other's power of ten, which cancels differing places. For
    // 1.99 of 2.99 this divides 1990000 by 29900: 66, rest 16600. Twice the rest exceeds the
    // divisor, so the result is 67.
    const std::int64_t dividend = 100 * Digits * PowerOfTen(whole.Places);
    const std::int64_t divisor = whole.Digits * PowerOfTen(Places);
    const std::int64_t percent = dividend / divisor;
    const std::int64_t twiceTheRest = dividend % divisor * 2;
    return percent + (twiceTheRest > divisor || (twiceTheRest == divisor && percent % 2 == 1));
}

double Decimal::ToDouble() const {
    return static_cast<double>(Digits) / static_cast<double>(PowerOfTen(Places));
}

std::string Decimal::ToString(const std::string& locale) const {
    if (Places <= 0) return std::to_string(Digits);
    const std::int64_t one = PowerOfTen(Places);
    // The rest is padded with zeros to the number of places: {1205, 2} gives 12 and "05".
    return fmt::format("{}{}{:0{}}", Digits / one, SeparatorOf(locale), Digits % one, Places);
}

}  // namespace platform
