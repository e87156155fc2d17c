#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

/// Profiles store these numbers, so they never change.
enum class DeviceLanguage {
    Afrikaans = 0,
    Arabic = 1,
    Basque = 2,
    Belarusian = 3,
    Bulgarian = 4,
    Catalan = 5,
    Chinese = 6,
    Czech = 7,
    Danish = 8,
    Dutch = 9,
    English = 10,
    Estonian = 11,
    Faroese = 12,
    Finnish = 13,
    French = 14,
    German = 15,
    Greek = 16,
    Hebrew = 17,
    Hungarian = 18,
    Icelandic = 19,
    Indonesian = 20,
    Italian = 21,
    Japanese = 22,
    Korean = 23,
    Latvian = 24,
    Lithuanian = 25,
    Norwegian = 26,
    Polish = 27,
    Portuguese = 28,
    Romanian = 29,
    Russian = 30,
    SerboCroatian = 31,
    Slovak = 32,
    Slovenian = 33,
    Spanish = 34,
    Swedish = 35,
    Thai = 36,
    Turkish = 37,
    Ukrainian = 38,
    Vietnamese = 39,
    ChineseSimplified = 40,
    ChineseTraditional = 41,
    /// To a translation or a localized component it means the selected language.
    Unknown = 42,
};

/// The language of a member's name ("English") or a code ("EN"), spelled exactly.
std::optional<DeviceLanguage> ToLanguage(std::string_view name);
/// The language's codes, the short one first. A number outside the enumeration counts as `Unknown`.
const std::vector<std::string>& ToShort(DeviceLanguage language);
/// The member's name.
const std::string& ToString(DeviceLanguage language);

/// The language of a locale such as "es_ES" or "zh-Hant"; `Unknown` when there is no such member.
DeviceLanguage LanguageOfLocale(std::string_view locale);
/// The language that the device is set to.
DeviceLanguage SystemLanguage();

}  // namespace game
