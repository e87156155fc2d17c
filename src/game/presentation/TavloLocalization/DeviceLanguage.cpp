/*
 * Maps device locales, language names and short codes to `DeviceLanguage` and back, from one table
 * whose positions are the values of the enumeration. A locale is upper-cased and cut to its
 * language code; Chinese and a few codes that the table lacks are settled first, and the rest goes
 * through the exact lookup of `ToLanguage`. A locale that is not recognised becomes `Unknown`,
 * while `ToLanguage` itself answers an unknown name with no value.
 */
#include "game/presentation/TavloLocalization/DeviceLanguage.h"

#include <algorithm>

#include "engine/text/Utf8.h"
#include "platform/Device.h"

namespace game {
namespace {

// One row of the table. The codes are upper case and the lookup compares exactly, so EN is found
// and en is not.
struct Names {
    std::string member;
    std::vector<std::string> codes;
};

/// In the order of the enumeration.
const std::vector<Names>& AllNames() {
    static const std::vector<Names> names = {
        {"Afrikaans", {"AF", "AFR"}},
        {"Arabic", {"AR", "ARA"}},
        {"Basque", {"EU", "BAQ", "BAS", "EUS"}},
        {"Belarusian", {"BE", "BEL"}},
        {"Bulgarian", {"BG", "BUL"}},
        {"Catalan", {"CA", "CAT"}},
        {"Chinese", {"ZH", "CHI", "ZHO"}},
        {"Czech", {"CS", "CZE", "CZ", "CES"}},
        {"Danish", {"DA", "DAN"}},
        {"Dutch", {"NL", "DUT", "NLD"}},
        {"English", {"EN", "ENG"}},
        {"Estonian", {"ET", "EST"}},
        {"Faroese", {"FO", "FAO"}},
        {"Finnish", {"FI", "FIN"}},
        {"French", {"FR", "FRE", "FRA"}},
        {"German", {"DE", "DEU", "GER"}},
        {"Greek", {"EL", "GRC", "GRE", "GRK", "ELL"}},
        {"Hebrew", {"HE", "HEB"}},
        {"Hungarian", {"HU", "HUN"}},
        {"Icelandic", {"IS", "ICE", "ISL"}},
        {"Indonesian", {"ID", "IND"}},
        {"Italian", {"IT", "ITA"}},
        {"Japanese", {"JA", "JP", "JPN"}},
        {"Korean", {"KO", "KOR"}},
        {"Latvian", {"LV", "LAV"}},
        {"Lithuanian", {"LT", "LIT"}},
        {"Norwegian", {"NO", "NOR"}},
        {"Polish", {"PL", "POL"}},
        {"Portuguese", {"PT", "POR"}},
        {"Romanian", {"RO", "RON", "RUM"}},
        {"Russian", {"RU", "RUS"}},
        {"SerboCroatian", {"SH", "HBS", "SRP", "SCC"}},
        {"Slovak", {"SK", "SLK", "SLO"}},
        {"Slovenian", {"SL", "SLV"}},
        {"Spanish", {"ES", "SPA"}},
        {"Swedish", {"SV", "SWE"}},
        {"Thai", {"TH", "THA"}},
        {"Turkish", {"TR", "TUR"}},
        {"Ukrainian", {"UK", "UKR"}},
        {"Vietnamese", {"VI", "VIE"}},
        {"ChineseSimplified", {"ZH-S", "ZH-HANS"}},
        {"ChineseTraditional", {"ZH-T", "ZH-HANT"}},
        {"Unknown", {"UNK"}},
    };
    return names;
}

// A value past the table gives the last row, Unknown, so that row must stay last.
const Names& NamesOf(DeviceLanguage language) {
    return AllNames()[std::min(static_cast<std::size_t>(language), AllNames().size() - 1)];
}

// HANS decides before any region: ZH-HANS-HK is simplified, ZH_TW traditional, and ZH_CN, with no
// tag that counts, simplified.
bool WritesTraditionalChinese(std::string_view upperCaseLocale) {
    const auto has = [&](std::string_view tag) {
        return upperCaseLocale.find(tag) != std::string_view::npos;
    };
    return !has("HANS") && (has("HANT") || has("TW") || has("HK") || has("MO"));
}

}  // namespace

std::optional<DeviceLanguage> ToLanguage(std::string_view name) {
    // Tables rely on these two: an old misspelling is a name, and one short code is not.
    if (name == "Hugarian") return DeviceLanguage::Hungarian;
    // Refused although the table lists it, so `ToShort` can still answer it.
    if (name == "ZH-T") return std::nullopt;

    const auto found = std::ranges::find_if(AllNames(), [&](const Names& names) {
        return names.member == name || std::ranges::count(names.codes, name) > 0;
    });
    if (found == AllNames().end()) return std::nullopt;
    // The row's index is the value: English, the eleventh row, becomes 10.
    return static_cast<DeviceLanguage>(found - AllNames().begin());
}

const std::vector<std::string>& ToShort(DeviceLanguage language) {
    return NamesOf(language).codes;
}

const std::string& ToString(DeviceLanguage language) {
    return NamesOf(language).member;
}

DeviceLanguage LanguageOfLocale(std::string_view locale) {
    using enum DeviceLanguage;
    const std::string upperCase = engine::Utf8::ToUpper(locale);
    // PT_BR.UTF-8 gives PT; without a separator the whole text is the code.
    const std::string code = upperCase.substr(0, upperCase.find_first_of("_-.@"));
    // Must precede the table, where ZH stands for the undivided Chinese.
    if (code == "ZH") return WritesTraditionalChinese(upperCase) ? ChineseTraditional : ChineseSimplified;
    if (code == "NB" || code == "NN") return Norwegian;
    if (code == "SR" || code == "HR" || code == "BS") return SerboCroatian;
    // Three-letter codes work too: DEU_DE gives DEU and so German.
    return ToLanguage(code).value_or(Unknown);
}

DeviceLanguage SystemLanguage() {
    return LanguageOfLocale(platform::Get<platform::Device>().Locale());
}

}  // namespace game
