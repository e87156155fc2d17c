/*
 * Reads the table that says from which level a move between scenes shows an interstitial, and from
 * which level it is a video. The lookups go through HasTable, which logs a missing table, and
 * _deserializeKey turns an entry into two levels. Whatever is missing or cannot be read becomes
 * -1, which means never, so a bad entry holds ads back. HasToPreload goes through the whole table
 * to find the kinds worth loading.
 */
#include "game/Ads/Modules/AdProgression_RCSettings.h"

#include <algorithm>
#include <utility>

#include "game/foundation/core/Strings.h"
#include "game/foundation/core/Trace.h"

namespace game::RemoteConfig {
namespace {

/// The first of these that a text contains is its separator.
constexpr std::string_view kSeparators = ",;|/.";

int ReadPart(const std::string& part, const std::string& key, std::string_view what) {
    const auto number = Strings::TryParse<int>(part);
    if (!number) Trace::LogErrorFormat("INTERSTITIAL_CHECKS key {0} ERROR => {1} is not a number", key, what);
    return number.value_or(-1);
}

std::optional<Json> EntryOf(const Json& table, const std::string& key) {
    for (const auto& [name, value] : table.Members()) {
        if (name == key) return value;
    }
    return std::nullopt;
}

}  // namespace

bool AdProgression_RCSettings::HasTable() const {
    if (!INTERSTITIAL_CHECKS) Trace::LogError("INTERSTITIAL_CHECKS is not Deserializable!");
    return INTERSTITIAL_CHECKS.has_value();
}

std::optional<AdProgression_RCSettings::Check> AdProgression_RCSettings::_deserializeKey(
    const Json& value, const std::string& key) {
    // One number serves for both levels: 5 gives {5, 5}, so every interstitial of that check is a
    // video. The text "5" gives {5, -1} below and stays static. A number too large for int is not
    // cut down but passed on to the text reading.
    if (const auto number = value.AsInteger(); number && std::in_range<int>(*number))
        return Check{static_cast<int>(*number), static_cast<int>(*number)};
    const auto text = value.AsString();
    if (!text) return std::nullopt;

    // The order in kSeparators decides, not the order in the text: "3|10,5" is split at the comma,
    // and its first part "3|10" is then no number and becomes -1.
    const auto separator = std::ranges::find_first_of(kSeparators, *text);
    if (separator == kSeparators.end()) return Check{ReadPart(*text, key, "it"), -1};
    const auto parts = Strings::Split(*text, *separator);
    return Check{ReadPart(parts[0], key, "value before the separator"),
                 ReadPart(parts[1], key, "value after the separator")};
}

bool AdProgression_RCSettings::IsInterstitialCheckKey(const std::string& key) const {
    return HasTable() && EntryOf(*INTERSTITIAL_CHECKS, key);
}

AdProgression_RCSettings::Check AdProgression_RCSettings::GetInterstitialCheckMin(
    const std::string& key) const {
    if (!HasTable()) return {};
    if (const auto entry = EntryOf(*INTERSTITIAL_CHECKS, key)) {
        if (const auto check = _deserializeKey(*entry, key)) return *check;
        Trace::LogErrorFormat("INTERSTITIAL_CHECKS error: {0} is not integer, returning default", key);
    } else {
        Trace::LogWarningFormat("INTERSTITIAL_CHECKS error: {0} not found, returning Default!", key);
    }
    Trace::LogErrorFormat("INTERSTITIAL_CHECKS error: DEFAULT and {0} not found, returning -1!", key);
    return {};
}

AdProgression_RCSettings::Needed AdProgression_RCSettings::HasToPreload(int levelID) const {
    Needed needed;
    if (!HasTable()) return needed;
    for (const auto& [key, value] : INTERSTITIAL_CHECKS->Members()) {
        const auto check = _deserializeKey(value, key);
        // Looks one level ahead, so that the ad is ready when the level is won: at level 4 an
        // entry with minimum 5 counts, one with minimum 6 does not.
        if (!check || check->Minimum > levelID + 1) continue;
        // An entry that is still ahead is judged at its own minimum: at level 4, {5, 5} compares 5
        // with 5 and needs a video, while {5, 10} needs a static one. Different entries can ask
        // for both.
        const bool video = check->Video >= 0 && std::max(levelID, check->Minimum) >= check->Video;
        (video ? needed.Video : needed.Static) = true;
    }
    return needed;
}

}  // namespace game::RemoteConfig
