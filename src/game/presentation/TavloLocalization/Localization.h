#pragma once

#include <array>

#include "game/Prelude.h"
#include "game/presentation/TavloLocalization/DeviceLanguage.h"

namespace game {

struct LocalizationPrefs;
class TranslationTable;

/// Translates keys such as "<PLAY>" into the selected language, and knows each language's fonts.
///
/// The plug-in starts it with `Initialize`. Used sooner, it starts itself over the next frames and
/// meanwhile answers as if it had no table. Main thread only.
class Localization {
public:
    /// They take the places "#1#", "#2#" and so on of a text.
    using Arguments = std::vector<std::string>;

    /// What `Translate` answers before the plug-in has started the service, for a row with neither the
    /// language nor English, and for a missing key.
    static constexpr std::string_view kNotStarted = "[er0]";
    static constexpr std::string_view kLanguageNotFound = "[er1]";
    static constexpr std::string_view kKeyNotFound = "[er2]";

    /// The tables are loaded.
    static inline bool Initilized = false;
    /// Raised and cleared when a start ends.
    static inline Signal<> AfterInitialize;
    static inline Signal<DeviceLanguage> OnLanguageChange;
    /// The selected language while there are no preferences. The card table sets it for as long as it exists.
    static inline DeviceLanguage Test_Language = DeviceLanguage::Unknown;

    /// Loads the tables at once and selects `ChosenLanguage`. For a new profile it picks the language itself
    /// and tells `ChangeLanguageTo` first. Null `prefs` means the shipped record.
    static void Initialize(std::shared_ptr<LocalizationPrefs> prefs, DeviceLanguage ChosenLanguage,
                           bool isNewProfile = false,
                           const std::function<void(DeviceLanguage)>& ChangeLanguageTo = {});

    /// Before there are preferences, `Test_Language`; when that is `Unknown` too, an error is logged.
    static DeviceLanguage SelectedLanguage();
    /// The caller stores the choice in the profile if it is to be kept.
    static void ChangeLanguage(DeviceLanguage language);
    static void ChangeLanguage(std::string_view name) { ChangeLanguage(StringToLanguage(name)); }
    static void ClearOnLanguageChange() { OnLanguageChange.Clear(); }

    // Translation. A language that the row lacks falls back to English.

    /// The text or one of the error markers; without a table, the key once the plug-in has started.
    static std::string Translate(const std::string& key, DeviceLanguage language,
                                 const Arguments& arguments = {});
    static std::string Translate(const std::string& key, const Arguments& arguments = {});
    /// The text, or else the key.
    static std::string TranslateNoError(const std::string& key);

    // Names of languages.

    static DeviceLanguage StringToLanguage(std::string_view name);
    static std::string LanguageToString(DeviceLanguage language) { return ToString(language); }
    static std::vector<std::string> LanguageShortCodes(DeviceLanguage language) { return ToShort(language); }
    static std::vector<std::string> LanguageShortCodes(std::string_view name);
    static bool AreTheseSameLanguageStrings(std::string_view first, std::string_view second);

    // Queries.

    static bool KeyExists(const std::string& key);
    /// Whether the table's first row has the language.
    static bool IsLanguagePresent(DeviceLanguage language);
    static bool IsLanguagePresent(std::string_view name);
    /// The short codes of `GetAllSystemLanguages`.
    static std::vector<std::string> GetAllLanguages();
    static std::vector<DeviceLanguage> GetAllSystemLanguages();
    static std::vector<std::string> GetAllKeys();
    /// The keys that begin with `prefix`, which `ignoreCase` upper-cases first.
    static std::vector<std::string> GetAllKeysAs(const std::string& prefix, bool ignoreCase);
    /// Valid until the next start.
    static const TranslationTable& GetDictionary();
    /// The short codes of the key's languages, and under them their texts.
    static std::optional<std::array<std::vector<std::string>, 2>> GetRawKeyValue(const std::string& key);
    /// The first language in which the key reads `text`, ignoring case; else `Unknown`.
    static DeviceLanguage CompareToAllLanguages(const std::string& key, const std::string& text);
    /// A capital of the selected language's alphabet.
    static char32_t GetRandomCharacter();

    // Fonts, as families for `TextStyle::Font`. A format is a named set of fonts by language.

    static std::string Get_Font(DeviceLanguage language, const std::string& formatAlias);
    /// The default font unless the tables have a language of that name.
    static std::string Get_Font(std::string_view languageName, const std::string& formatAlias);
    static std::string Get_Font_Auto(const std::string& formatAlias);
    static std::string Get_Font_Default();
    /// Whether the format has a font for exactly this language.
    static bool HasSpecialFont(DeviceLanguage language, const std::string& formatAlias);
    static bool FontFormatExists(const std::string& formatAlias);
    static std::vector<std::string> GetAllFormatAliases();
    /// The first alias, or "".
    static std::string DefaultFormat();
};

}  // namespace game
