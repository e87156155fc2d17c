#pragma once

#include "game/foundation/core/SerializableDictionary.h"
#include "game/presentation/TavloLocalization/DeviceLanguage.h"

namespace game {

/// Font families by language; the one for `Unknown` serves every language that has none of its own.
using FontLanguage_Dictionary = SerializableDictionary<DeviceLanguage, std::string>;

/// A text format: a named set of fonts.
struct fontformatWrapper {
    std::string formatAlias = "default";
    FontLanguage_Dictionary fonts;

    void Fields(Archive& ar) { RECORD_FIELDS(ar, formatAlias, fonts); }
};

using SerializableDictionaryFormat = SerializableDictionary<std::string, fontformatWrapper>;

/// The localization's settings record.
struct LocalizationPrefs {
    static constexpr const char* kResourceName = "LocalizationPrefs";

    /// A new profile starts in the device's language when the tables have it.
    bool useSystemDefault = false;
    /// Serves the fonts only; translations always fall back to English.
    DeviceLanguage defaultLanguage = DeviceLanguage::English;
    std::string DefaultFont = "Noto Sans";
    std::vector<fontformatWrapper> FontFormats;
    /// Names of text assets to read in place of the shipped template and child tables; may be empty.
    std::string LocalizationCSV, LocalizationCSV_Child;
    /// The language in use. It changes in memory only.
    DeviceLanguage selectedLanguage = DeviceLanguage::English;

    /// The first format of that alias, or null.
    const fontformatWrapper* FindFormat(const std::string& alias) const;
    /// The format's font for the language, for `Unknown`, for `defaultLanguage`, or its first; else
    /// `DefaultFont`.
    const std::string& FontFor(DeviceLanguage language, const std::string& formatAlias) const;

    void Fields(Archive& ar) {
        RECORD_FIELDS(ar, useSystemDefault, defaultLanguage, DefaultFont, FontFormats, LocalizationCSV,
                      LocalizationCSV_Child, selectedLanguage);
    }
};

}  // namespace game
