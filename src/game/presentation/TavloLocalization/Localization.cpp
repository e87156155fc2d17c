/*
 * Turns keys into texts and picks fonts, all from `local`, which holds the preferences and the
 * merged table. `Initialize` fills it at once; an earlier access through `Local()` starts a load
 * over later frames and meanwhile sees no table. A lookup goes from `RowOf` to a row, `TextOf`
 * chooses the language and `Substitute` fills in the arguments. A change of language is written
 * into the preferences before `OnLanguageChange` is raised, and `AfterInitialize` is raised once a
 * start has its table.
 */
#include "game/presentation/TavloLocalization/Localization.h"

#include <fmt/format.h>

#include "engine/core/Random.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Scenes.h"
#include "engine/text/Utf8.h"
#include "game/foundation/core/Trace.h"
#include "game/presentation/TavloLocalization/LoadCSVLoader.h"
#include "game/presentation/TavloLocalization/LocalizationPrefs.h"

namespace game {
namespace {

using enum DeviceLanguage;

constexpr const char* kTemplateTable = "Localization_Template";
constexpr const char* kChildTable = "Localization_Child";

/// What one start has loaded so far.
struct Loaded {
    std::shared_ptr<LocalizationPrefs> preferences;
    std::optional<TranslationTable> table;
    /// The plug-in has started the service, with or without success.
    bool started = false;
};

// Empty until the first start. A later start replaces the contents, so rows and texts found in the
// old table must not be kept across it.
std::optional<Loaded> local;
/// Exists only while a start on demand runs.
Ref<LoadCSVLoader> loader;

// Stops the routines first, so that a table read still under way cannot call back and overwrite
// what `Initialize` is about to store. There is no loader when the plug-in starts the service
// before anything else uses it.
void DismissLoader() {
    if (!loader) return;
    loader->StopAllRoutines();
    loader->Owner().Destroy();
    loader = nullptr;
}

void StartOnDemand() {
    Localization::Initilized = false;
    // Filled before the loads begin, so that a call to `Local()` in the meantime finds it and does
    // not start a second load.
    local.emplace();
    loader = Scenes::PersistentRoot().AddChild("_LocLoader").Add<LoadCSVLoader>();
    // A null record is stored as it is and the tables are loaded all the same: texts then work,
    // while fonts come from the defaults in `FontPreferences`.
    loader->LoadPrefs(LocalizationPrefs::kResourceName, [](std::shared_ptr<LocalizationPrefs> preferences) {
        local->preferences = std::move(preferences);
        loader->LoadCSV(kTemplateTable, kChildTable, [](TranslationTable table) {
            local->table = std::move(table);
            DismissLoader();
            // Set before the signal, because the waiting components translate at once, and
            // `FollowLanguage` reads this flag to choose between translating now and waiting for
            // the signal.
            Localization::Initilized = true;
            Localization::AfterInitialize.RaiseAndClear();
        });
    });
}

Loaded& Local() {
    if (!local) StartOnDemand();
    return *local;
}

/// The record, or while there is none one without formats.
const LocalizationPrefs& FontPreferences() {
    static const LocalizationPrefs none;
    return Local().preferences ? *Local().preferences : none;
}

// An empty name in the record stands for the shipped table. Both assets must exist: if either is
// missing there is no table at all, whereas a start on demand reads a missing one as empty text.
std::optional<TranslationTable> LoadTables(const LocalizationPrefs& preferences) {
    const auto load = [](const std::string& name, const char* shipped) {
        return Resources::LoadText(name.empty() ? shipped : name);
    };
    const auto templateText = load(preferences.LocalizationCSV, kTemplateTable);
    const auto childText = load(preferences.LocalizationCSV_Child, kChildTable);
    if (!templateText || !childText) return std::nullopt;
    return TranslationTable::Merge(TranslationTable::Parse(*templateText),
                                   TranslationTable::Parse(*childText));
}

// Needs the new table in `local` already, since `IsLanguagePresent` reads it. A device set to Thai
// gives English when the table's first row has no Thai.
DeviceLanguage LanguageForNewProfile(const LocalizationPrefs& preferences) {
    if (!preferences.useSystemDefault) return English;
    const DeviceLanguage system = SystemLanguage();
    return Localization::IsLanguagePresent(system) ? system : English;
}

const TranslationTable::Row* RowOf(const std::string& key) {
    return Localization::GetDictionary().Find(key);
}

// `Unknown` becomes the selected language only if there are preferences; `Test_Language` plays no
// part here. The result points into the row, and is null when the row has neither the language nor
// English.
const std::string* TextOf(const TranslationTable::Row& row, DeviceLanguage language) {
    if (language == Unknown && Local().preferences) language = Local().preferences->selectedLanguage;
    const std::string* text = row.Find(language);
    return text ? text : row.Find(English);
}

bool ReplaceFirst(std::string& text, std::string_view placeholder, std::string_view replacement) {
    const std::size_t at = text.find(placeholder);
    if (at != text.npos) text.replace(at, placeholder.size(), replacement);
    return at != text.npos;
}

// Semicolons are changed before the arguments go in, so an argument keeps its own: "Hi #1#; #2#"
// with "Ann" and "a;b" gives "Hi Ann, a;b". Each argument fills only the first place with its
// number.
std::string Substitute(std::string text, const Localization::Arguments& arguments) {
    std::ranges::replace(text, ';', ',');
    // "\\n" is a backslash and an "n" as typed in the table, not a line break. The loop ends
    // because the replacement contains neither placeholder.
    for (const std::string_view lineBreak : {"#r#", "\\n"}) {
        while (ReplaceFirst(text, lineBreak, "\n")) continue;
    }
    for (std::size_t index = 0; index < arguments.size(); ++index) {
        ReplaceFirst(text, fmt::format("#{}#", index + 1), arguments[index]);
    }
    return text;
}

// The text is UTF-32, so that one index is one whole letter, accented and Cyrillic ones included.
// No alphabet is empty, which `GetRandomCharacter` relies on.
std::u32string_view AlphabetOf(DeviceLanguage language) {
    switch (language) {
        case French: return U"ABCDEFGHIJKLMNOPQRSTUVWXYZÇ";
        case German: return U"ABCDEFGHIJKLMNOPQRSTUVWXYZÄÖÜß";
        case Portuguese: return U"ABCDEFGHIJKLMNOPQRSTUVWXYZÁÉÍÓÚÂÊÔÃÕÀÜÇ";
        case Russian: return U"АБВГДЕЁЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯ";
        case Spanish: return U"ABCDEFGHIJKLMNOPQRSTUVWXYZÑ";
        default: return U"ABCDEFGHIJKLMNOPQRSTUVWXYZ";
    }
}

}  // namespace

void Localization::Initialize(std::shared_ptr<LocalizationPrefs> prefs, DeviceLanguage ChosenLanguage,
                              bool isNewProfile,
                              const std::function<void(DeviceLanguage)>& ChangeLanguageTo) {
    DismissLoader();
    if (!prefs) prefs = Resources::Load<LocalizationPrefs>(LocalizationPrefs::kResourceName);
    // The record is shared, not copied, so later changes of language show in the caller's `prefs`
    // too. `started` is set even if the tables fail, which makes `Translate` answer with the key
    // instead of `kNotStarted`.
    local = Loaded{prefs, prefs ? LoadTables(*prefs) : std::nullopt, true};
    Initilized = local->table.has_value();
    // Without tables no language is selected, and the listeners of `AfterInitialize` stay
    // registered for a later start.
    if (!Initilized) return;

    if (isNewProfile) {
        // `prefs` cannot be null here, because a table is loaded only when there is a record.
        ChosenLanguage = LanguageForNewProfile(*prefs);
        Call(ChangeLanguageTo, ChosenLanguage);
    }
    // Selected before `AfterInitialize`, so that waiting components read the right language. If
    // the record already holds it, this raises nothing, and they get their first text from the
    // second signal alone.
    ChangeLanguage(ChosenLanguage);
    AfterInitialize.RaiseAndClear();
}

DeviceLanguage Localization::SelectedLanguage() {
    if (Local().preferences) return Local().preferences->selectedLanguage;
    if (Test_Language == Unknown) Trace::LogError("LOC: No language is selected yet");
    return Test_Language;
}

void Localization::ChangeLanguage(DeviceLanguage language) {
    Trace::Log("LOC: Cambiando Lenguaje a " + ToString(language));
    LocalizationPrefs* preferences = Local().preferences.get();
    // Without preferences the choice is dropped, not kept for later. Choosing the current language
    // again raises no signal.
    if (!preferences || preferences->selectedLanguage == language) return;
    // Written before the signal, so that a listener that asks for `SelectedLanguage` gets the new
    // one.
    preferences->selectedLanguage = language;
    OnLanguageChange.Raise(language);
}

std::string Localization::Translate(const std::string& key, DeviceLanguage language,
                                    const Arguments& arguments) {
    // Tested before the lookup, since `GetDictionary` would hand out an empty table and the answer
    // would be `kKeyNotFound`.
    if (!Local().table) {
        Trace::LogError("No Dict");
        return Local().started ? key : std::string(kNotStarted);
    }
    const TranslationTable::Row* row = RowOf(key);
    if (key.empty() || !row) return std::string(kKeyNotFound);
    const std::string* text = TextOf(*row, language);
    return text ? Substitute(*text, arguments) : std::string(kLanguageNotFound);
}

std::string Localization::Translate(const std::string& key, const Arguments& arguments) {
    return Translate(key, Unknown, arguments);
}

// Without a table no row is found, so the key comes back untouched. A key whose row has no usable
// text still passes through `Substitute`, so its semicolons become commas.
std::string Localization::TranslateNoError(const std::string& key) {
    const TranslationTable::Row* row = RowOf(key);
    if (key.empty() || !row) return key;
    const std::string* text = TextOf(*row, Unknown);
    return Substitute(text ? *text : key, {});
}

DeviceLanguage Localization::StringToLanguage(std::string_view name) {
    return ToLanguage(name).value_or(Unknown);
}

std::vector<std::string> Localization::LanguageShortCodes(std::string_view name) {
    return ToShort(StringToLanguage(name));
}

// Compares languages, not spellings: "EN" and "English" are the same, while two unrecognized names
// are not, even if they are equal.
bool Localization::AreTheseSameLanguageStrings(std::string_view first, std::string_view second) {
    const auto language = ToLanguage(first);
    return language && language == ToLanguage(second);
}

bool Localization::KeyExists(const std::string& key) {
    return RowOf(key) != nullptr;
}

bool Localization::IsLanguagePresent(DeviceLanguage language) {
    const std::vector<std::string>& keys = GetDictionary().Keys();
    // The key comes from this same table, so `RowOf` finds its row and the pointer needs no test.
    return !keys.empty() && RowOf(keys.front())->ContainsKey(language);
}

bool Localization::IsLanguagePresent(std::string_view name) {
    const auto language = ToLanguage(name);
    return language && IsLanguagePresent(*language);
}

std::vector<std::string> Localization::GetAllLanguages() {
    std::vector<std::string> codes;
    for (const DeviceLanguage language : GetDictionary().Languages())
        codes.push_back(ToShort(language).front());
    return codes;
}

std::vector<DeviceLanguage> Localization::GetAllSystemLanguages() {
    return GetDictionary().Languages();
}

std::vector<std::string> Localization::GetAllKeys() {
    return GetDictionary().Keys();
}

// Only the prefix is upper-cased; the keys are compared as they stand. "<pl" becomes "<PL" and
// finds "<PLAY>".
std::vector<std::string> Localization::GetAllKeysAs(const std::string& prefix, bool ignoreCase) {
    const std::string wanted = ignoreCase ? Utf8::ToUpper(prefix) : prefix;
    std::vector<std::string> keys = GetAllKeys();
    std::erase_if(keys, [&](const std::string& key) { return !key.starts_with(wanted); });
    return keys;
}

const TranslationTable& Localization::GetDictionary() {
    static const TranslationTable none;
    return Local().table ? *Local().table : none;
}

std::optional<std::array<std::vector<std::string>, 2>> Localization::GetRawKeyValue(const std::string& key) {
    const TranslationTable::Row* row = RowOf(key);
    if (!row) return std::nullopt;
    std::vector<std::string> codes;
    for (const DeviceLanguage language : row->Keys()) codes.push_back(ToShort(language).front());
    return std::array{std::move(codes), row->Values()};
}

// Where several languages share a text, such as "OK", the first in the row's order wins.
DeviceLanguage Localization::CompareToAllLanguages(const std::string& key, const std::string& text) {
    const TranslationTable::Row* row = RowOf(key);
    if (!row) return Unknown;
    const std::string wanted = Utf8::ToUpper(text);
    for (const auto& [language, translation] : *row) {
        if (Utf8::ToUpper(translation) == wanted) return language;
    }
    return Unknown;
}

char32_t Localization::GetRandomCharacter() {
    const std::u32string_view alphabet = AlphabetOf(SelectedLanguage());
    return alphabet[Random::Range(0, static_cast<int>(alphabet.size()))];
}

std::string Localization::Get_Font(DeviceLanguage language, const std::string& formatAlias) {
    return FontPreferences().FontFor(language, formatAlias);
}

// The name is matched as a language, so "English" fits a table that lists "EN". A language absent
// from the table gets the default font even if the format has one for it.
std::string Localization::Get_Font(std::string_view languageName, const std::string& formatAlias) {
    const bool available = std::ranges::any_of(GetAllLanguages(), [&](const std::string& code) {
        return AreTheseSameLanguageStrings(code, languageName);
    });
    return available ? Get_Font(StringToLanguage(languageName), formatAlias) : Get_Font_Default();
}

std::string Localization::Get_Font_Auto(const std::string& formatAlias) {
    return Get_Font(SelectedLanguage(), formatAlias);
}

std::string Localization::Get_Font_Default() {
    return FontPreferences().DefaultFont;
}

bool Localization::HasSpecialFont(DeviceLanguage language, const std::string& formatAlias) {
    const fontformatWrapper* format = FontPreferences().FindFormat(formatAlias);
    return format && format->fonts.ContainsKey(language);
}

bool Localization::FontFormatExists(const std::string& formatAlias) {
    return FontPreferences().FindFormat(formatAlias) != nullptr;
}

// Aliases keep the record's order and duplicates stay in, though `FindFormat` reaches only the
// first of them.
std::vector<std::string> Localization::GetAllFormatAliases() {
    std::vector<std::string> aliases;
    for (const fontformatWrapper& format : FontPreferences().FontFormats)
        aliases.push_back(format.formatAlias);
    return aliases;
}

std::string Localization::DefaultFormat() {
    const std::vector<fontformatWrapper>& formats = FontPreferences().FontFormats;
    return formats.empty() ? "" : formats.front().formatAlias;
}

}  // namespace game
