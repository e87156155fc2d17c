/*
 * Builds an event's name by walking a string of part letters, where N is the text, L the language
 * and X the amount or group. Parts without a value are struck out first or take back their
 * underscore, and the rest are joined with underscores. Legacy slots print a padded amount, other
 * slots only the group.
 */
#include "game/online/Analytics/EventName.h"

#include <fmt/format.h>

#include <cmath>

namespace game {
namespace {

std::string PartsOf(AnalyticsOrder order) {
    switch (order) {
        case AnalyticsOrder::L_N_X: return "LNX";
        case AnalyticsOrder::X_L_N: return "XLN";
        case AnalyticsOrder::L_X_N: return "LXN";
        default: return "NXL";
    }
}

void DropLastCharacter(std::string& name) {
    if (!name.empty()) name.pop_back();
}

/// An exact power of ten counts as a digit shorter than it is. Reports know the events by these names.
void MakeRoomFor(int amount, int& digits) {
    if (amount > 0) digits = std::max(digits, static_cast<int>(std::ceil(std::log10(amount))));
}

void AppendAmount(std::string& name, int digits, const EventDetails& details) {
    const int amount = *details.Amount;
    // The sign gets a column of its own: with 3 digits, 7 becomes 007 and -5 becomes -005.
    const std::string number = fmt::format("{:0{}}", amount, std::max(digits, 1) + (amount < 0));
    if (details.GroupLast && digits != 0) name += number;
    if (details.Counted) name += 'x';
    if (details.Group) name += details.GroupLast ? '_' + *details.Group : *details.Group + '_';
    if (digits == 0) {
        DropLastCharacter(name);
    } else if (!details.GroupLast) {
        name += number;
    }
}

}  // namespace

std::string EventName(SingleAnalyticConfig& slot, const EventDetails& details) {
    std::string parts = PartsOf(slot.FormatOrder);
    if (!details.Language) std::erase(parts, 'L');
    // AppendAmount reads the amount unchecked, so the X of a legacy slot without one must go here.
    if (slot.LegacyAnalytic && !details.Amount) std::erase(parts, 'X');
    // The wider count stays in the slot: after 250 has raised 2 digits to 3, a later 7 is written
    // 007.
    if (slot.LegacyAnalytic && details.Amount) MakeRoomFor(*details.Amount, slot.AmountOfDigits);

    std::string name;
    for (const char part : parts) {
        // Works as a test for the first part because no letter occurs twice in an order.
        if (part != parts.front()) name += '_';
        if (part == 'N') {
            name += details.ExtraText.empty() ? slot.Text : slot.Text + '_' + details.ExtraText;
        } else if (part == 'L') {
            name += *details.Language;
        } else if (slot.LegacyAnalytic) {
            AppendAmount(name, slot.AmountOfDigits, details);
        } else if (details.Group) {
            name += *details.Group;
        } else {
            DropLastCharacter(name);
        }
    }
    return name;
}

}  // namespace game
