/*
 * Checks the path of a text from the CSV tables to the player: language names are recognized, rows
 * parsed, the child table laid over the template, and a key looked up with its arguments and font.
 * Localization keeps its state in statics, so a test first calls Initialize, UseTables or the
 * plugin, unless an early use is its subject. The last tests start the plugin with a profile,
 * where the device's language or the stored choice decides.
 */
#include "game/presentation/TavloLocalization/Localization.h"

#include "game/presentation/TavloLocalization/LocalizableString.h"
#include "game/presentation/TavloLocalization/LocalizationInitializer.h"
#include "game/presentation/TavloLocalization/LocalizationPrefs.h"
#include "game/presentation/TavloLocalization/TranslationTable.h"
#include "support/PluginTest.h"
#include "support/Reports.h"

namespace game {
namespace {

using enum DeviceLanguage;
using testing::ElementsAre;
using testing::IsEmpty;
using Row = TranslationTable::Row;

// Both tables are replaced each time, so that no shipped row slips into the expected keys. The
// texts must be in place before Initialize, which reads them.
void UseTables(const std::string& child, const std::string& templateTable = "") {
    Resources::OverrideText("Localization_Child", child);
    Resources::OverrideText("Localization_Template", templateTable);
    Localization::Initialize(nullptr, English);
}

TEST(Languages, AreNamedExactlyAndFoundFromLocales) {
    // Names match by exact spelling and case: "ENG" is found, "en" and "ENGLISH" are not. A short
    // code need not be a name either, as "ZH-T" shows.
    const std::pair<const char*, DeviceLanguage> names[] = {
        {"English", English}, {"ENG", English},  {"Hugarian", Hungarian}, {"ZH-HANT", ChineseTraditional},
        {"en", Unknown},      {"ZH-T", Unknown}, {"ENGLISH", Unknown}};
    for (const auto& [name, language] : names)
        EXPECT_EQ(Localization::StringToLanguage(name), language) << name;
    EXPECT_EQ(Localization::LanguageShortCodes(ChineseTraditional).front(), "ZH-T");
    // A value outside the enum gets the code for an unknown language instead of reading past a
    // table.
    EXPECT_THAT(Localization::LanguageShortCodes(static_cast<DeviceLanguage>(-7)), ElementsAre("UNK"));
    EXPECT_TRUE(Localization::AreTheseSameLanguageStrings("GER", "German"));
    // Two unknown names are not the same language, even when their letters are equal.
    EXPECT_FALSE(Localization::AreTheseSameLanguageStrings("xx", "xx"));

    // The part before the underscore decides and an encoding such as ".UTF-8" is ignored. Only
    // Chinese needs its region, to tell the simplified script from the traditional one.
    const std::pair<const char*, DeviceLanguage> locales[] = {
        {"es_MX", Spanish}, {"pt", Portuguese}, {"nb_NO", Norwegian},         {"uk_UA.UTF-8", Ukrainian},
        {"", Unknown},      {"C", Unknown},     {"zh_CN", ChineseSimplified}, {"zh_TW", ChineseTraditional}};
    for (const auto& [locale, language] : locales) EXPECT_EQ(LanguageOfLocale(locale), language) << locale;
}

TEST(TranslationTable, ReadsRows) {
    // An empty or missing cell takes the text to its left, so "K,Salut,Hi" gives ES "Hi"; a first
    // cell that is empty has nothing to take and stays empty. An unknown header such as XX uses up
    // no cell, so ES reads "b", while a repeated language does use one up, so ES reads "c". In the
    // last case the key is trimmed, the line's "\r" dropped, ";" turned into "," and the quotes
    // kept.
    const std::pair<const char*, Row> cases[] = {
        {"k,EN,ES\nK,Hello,", {{English, "Hello"}, {Spanish, "Hello"}}},
        {"k,ES,EN\nK,,Hello", {{Spanish, ""}, {English, "Hello"}}},
        {"k,FR,ES,EN\nK,Salut", {{French, "Salut"}, {Spanish, "Salut"}, {English, "Salut"}}},
        {"k,FR,EN,ES\nK,Salut,Hi", {{French, "Salut"}, {English, "Hi"}, {Spanish, "Hi"}}},
        {"k,EN,XX,ES\nK,a,b,c", {{English, "a"}, {Spanish, "b"}}},
        {"k,EN,English,ES\nK,a,b,c", {{English, "a"}, {Spanish, "c"}}},
        {"k,EN\r\n K,\"A;B\"\r\n", {{English, "\"A,B\""}}},
    };
    for (const auto& [csv, row] : cases) {
        const TranslationTable table = TranslationTable::Parse(csv);
        ASSERT_THAT(table.Keys(), ElementsAre("K")) << csv;
        EXPECT_TRUE(*table.Find("K") == row) << csv;
    }
    EXPECT_THAT(TranslationTable::Parse("k,xx\nK,a").Keys(), IsEmpty());
}

TEST(Localization, TheChildsRowsWinWholeAndItsHeaderDecidesWhatIsPresent) {
    // The second <B> row replaces the first but keeps its place in the key order. The child's <A>
    // replaces the template's whole row, so "padre" is gone and a request for Spanish falls back
    // to the English "child".
    UseTables("k,EN,DE\n<B>,old,\n<A>,child,Kind\n<B>,new,", "k,ES,EN\n<C>,ce,c\n<A>,padre,parent");

    EXPECT_THAT(Localization::GetAllKeys(), ElementsAre("<B>", "<A>", "<C>"));
    EXPECT_THAT(Localization::GetAllLanguages(), ElementsAre("EN", "DE", "ES"));
    EXPECT_EQ(Localization::Translate("<B>"), "new");
    EXPECT_EQ(Localization::Translate("<A>", Spanish), "child");
    EXPECT_EQ(Localization::Translate("<C>", Spanish), "ce");
    // Presence goes by the child's header alone: Spanish is missing there, though the template
    // adds it to the list of languages.
    EXPECT_TRUE(Localization::IsLanguagePresent("GER"));
    EXPECT_FALSE(Localization::IsLanguagePresent(Spanish));

    // The flag makes the search ignore case.
    EXPECT_THAT(Localization::GetAllKeysAs("<a", true), ElementsAre("<A>"));
    EXPECT_THAT(Localization::GetAllKeysAs("<a", false), IsEmpty());
    // The header cells come first, then the text cells, both in the order of the file and without
    // the key column.
    EXPECT_THAT(*Localization::GetRawKeyValue("<C>"),
                ElementsAre(ElementsAre("ES", "EN"), ElementsAre("ce", "c")));
    EXPECT_EQ(Localization::CompareToAllLanguages("<A>", "KIND"), German);
    EXPECT_EQ(Localization::CompareToAllLanguages("<A>", "padre"), Unknown);
}

TEST(Localization, SubstitutesAndMarksWhatIsMissing) {
    // <S;> has a Spanish text alone, so English finds the key but no text for it.
    UseTables("k,EN\n<T>,#2# #1# #1# #3#\n<N>,a#r#b\\nc", "k,ES\n<S;>,solo");

    // An argument replaces just the first place that carries its number, so the second #1# stays,
    // as does #3#, which has no argument.
    EXPECT_EQ(Localization::Translate("<T>", {"x", "y"}), "y x #1# #3#");
    // Arguments go in one after another, over the result so far. #1# becomes "#3#", which gives
    // "#2# #3# #1# #3#"; then "y" replaces #2#, and "z" the first #3#, the one just put in.
    EXPECT_EQ(Localization::Translate("<T>", {"#3#", "y", "z"}), "y z #1# #3#");
    // Both "#r#" and a backslash followed by "n" become a line break.
    EXPECT_EQ(Localization::Translate("<N>"), "a\nb\nc");
    EXPECT_EQ(Localization::Translate(""), "[er2]");
    EXPECT_EQ(Localization::Translate("<S;>"), "[er1]");
    // Without the error marks the key itself comes back: a known one in its stored form, with ";"
    // turned into ",", an unknown one as it was given.
    EXPECT_EQ(Localization::TranslateNoError("<S;>"), "<S,>");
    EXPECT_EQ(Localization::TranslateNoError("<X;>"), "<X;>");

    EXPECT_EQ(LocalizableString("<N>").GetString(), "a\nb\nc");
    EXPECT_EQ(LocalizableString("<X>").GetString(), "<X>");
    // It is enough that both brackets occur, in whatever order.
    EXPECT_TRUE(LocalizableString("> <").translatable);
    EXPECT_FALSE(LocalizableString("<").translatable);
}

TEST(Localization, RaisesOnlyRealChangesOfLanguage) {
    Localization::Initialize(nullptr, English);
    Tracked owner;
    std::vector<DeviceLanguage> heard;
    Localization::OnLanguageChange.Add(&owner, [&](DeviceLanguage language) { heard.push_back(language); });

    // "EN" is already selected and "Russian" is the language "RU" has just set, so two of the four
    // calls raise nothing.
    for (const char* name : {"EN", "Thai", "RU", "Russian"}) Localization::ChangeLanguage(name);

    EXPECT_THAT(heard, ElementsAre(Thai, Russian));
    EXPECT_EQ(Localization::Translate("<YES>"), "Да");
    // Ё, U+0401, has the lowest code of the Russian letters, so a Latin letter would fall below
    // it.
    EXPECT_GE(Localization::GetRandomCharacter(), U'Ё');
}

TEST(Localization, FontsFallBackInOrder) {
    // Korean has no entry in any of these formats, so each format ends at a different step of the
    // fallback: "all" at its Unknown entry, "home" at the default language, "first" at its first
    // entry, and "none" at DefaultFont.
    const auto prefs = std::make_shared<LocalizationPrefs>(
        LocalizationPrefs{.defaultLanguage = French,
                          .DefaultFont = "plain",
                          .FontFormats = {{"all", {{French, "fr"}, {Unknown, "any"}, {Greek, "el"}}},
                                          {"home", {{Greek, "el"}, {French, "fr"}}},
                                          {"first", {{Greek, "el"}, {Thai, "th"}}},
                                          {"none", {}}}});
    Localization::Initialize(prefs, Korean);

    EXPECT_EQ(Localization::Get_Font(Greek, "all"), "el");
    const std::pair<const char*, const char*> cases[] = {
        {"all", "any"}, {"home", "fr"}, {"first", "el"}, {"none", "plain"}, {"ALL", "plain"}};
    // "ALL" ends at "plain" because format names are matched by case.
    for (const auto& [format, font] : cases) EXPECT_EQ(Localization::Get_Font_Auto(format), font) << format;
    EXPECT_EQ(Localization::Get_Font("GRE", "home"), "el");
    EXPECT_EQ(Localization::Get_Font("Thai", "first"), "plain") << "the tables have no Thai";
    // The Unknown entry of "all" serves Korean but does not count as a font of its own.
    EXPECT_FALSE(Localization::HasSpecialFont(Korean, "all"));
    EXPECT_EQ(Localization::DefaultFormat(), "all");
}

TEST(Localization, StartsItselfWhenUsedEarly) {
    test::Reports reports;
    Tracked owner;
    int starts = 0;
    Localization::AfterInitialize.Add(&owner, [&] { ++starts; });

    // The first use cannot wait for the tables, so it answers with a mark and leaves a loader
    // object in the world. That object does the work within the next frames and then removes
    // itself.
    EXPECT_EQ(Localization::Translate("<YES>"), "[er0]");
    EXPECT_EQ(Localization::SelectedLanguage(), Unknown);
    EXPECT_THAT(reports.Errors, ElementsAre("No Dict", "LOC: No language is selected yet"));
    EXPECT_TRUE(Scenes::World().Descendant("_LocLoader"));

    test::RunFrames(5);
    EXPECT_TRUE(Localization::Initilized);
    EXPECT_EQ(Localization::Translate("<YES>"), "Yes");
    EXPECT_FALSE(Scenes::World().Descendant("_LocLoader"));
    Localization::Initialize(nullptr, German);
    // A second Initialize must not raise AfterInitialize again, or listeners would run their setup
    // twice.
    EXPECT_EQ(starts, 1);
}

using LocalizationPlugin = test::PluginTest;

TEST_F(LocalizationPlugin, ANewProfileGetsTheDevicesLanguageIfWeHaveItAndIsSaved) {
    Profile& profile = AddFlow();
    profile.NewProfile = true;
    // Thai is a known language but not in the shipped tables, so it gives English. In the last
    // case the device's language is there but is not to be used.
    const std::tuple<const char*, bool, DeviceLanguage> cases[] = {{"es_ES", true, Spanish},
                                                                   {"th_TH", true, English},
                                                                   {"ar_EG", true, Arabic},
                                                                   {"es_ES", false, English}};
    for (const auto& [locale, useSystemDefault, language] : cases) {
        Desktop.Device.LocaleName = locale;
        // The loaded prefs are shared, so the flag set here is the one the initializer reads.
        Resources::Load<LocalizationPrefs>(LocalizationPrefs::kResourceName)->useSystemDefault =
            useSystemDefault;
        StartPlugin<LocalizationInitializer>();
        EXPECT_EQ(Localization::SelectedLanguage(), language) << locale;
        // A fresh Profile loaded from storage shows that the choice was saved and not just set in
        // memory.
        EXPECT_EQ(std::make_shared<Profile>()->Load()->Settings.ChosenLanguage, language) << locale;
    }
}

TEST_F(LocalizationPlugin, AReturningPlayerKeepsTheChoiceEvenAfterAnEarlyUse) {
    AddFlow().Settings.ChosenLanguage = Japanese;
    // This early use sets the self-starting loader going before the plugin runs. The five frames
    // below give it time to finish, and it must not put another language over the stored Japanese.
    Localization::KeyExists("<YES>");
    StartPlugin<LocalizationInitializer>();
    test::RunFrames(5);
    EXPECT_EQ(Localization::Translate("<YES>"), "はい");
}

TEST_F(LocalizationPlugin, ReportsDoneWithoutAFlowOrATable) {
    StartPlugin<LocalizationInitializer>();
    AddFlow();
    // Here the child table is missing altogether, which differs from the empty text that UseTables
    // can pass. The tables then stay unloaded, and a lookup returns the key.
    Resources::OverrideText("Localization_Child", std::nullopt);
    StartPlugin<LocalizationInitializer>();
    EXPECT_FALSE(Localization::Initilized);
    EXPECT_EQ(Localization::TranslateNoError("<YES>"), "<YES>");
}

}  // namespace
}  // namespace game
