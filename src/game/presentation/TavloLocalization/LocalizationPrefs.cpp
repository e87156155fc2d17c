/*
 * Finds a font in two steps, the format by its alias and then the font by language, with fallbacks
 * at both.
 */
#include "game/presentation/TavloLocalization/LocalizationPrefs.h"

namespace game {

const fontformatWrapper* LocalizationPrefs::FindFormat(const std::string& alias) const {
    const auto found = std::ranges::find(FontFormats, alias, &fontformatWrapper::formatAlias);
    return found == FontFormats.end() ? nullptr : &*found;
}

const std::string& LocalizationPrefs::FontFor(DeviceLanguage language, const std::string& formatAlias) const {
    const fontformatWrapper* format = FindFormat(formatAlias);
    if (!format || format->fonts.Count() == 0) return DefaultFont;
    // With fonts for Russian and `Unknown` only, French gets the one for `Unknown`. The count
    // tested above keeps `begin()` valid after the loop.
    for (const DeviceLanguage choice : {language, DeviceLanguage::Unknown, defaultLanguage}) {
        if (const std::string* font = format->fonts.Find(choice)) return *font;
    }
    return format->fonts.begin()->second;
}

}  // namespace game
