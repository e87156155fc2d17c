/*
 * Checks the shipped translation tables themselves: the header, the keys, and each cell of each
 * row. The test splits a table into lines and a line into cells, and CheckRow then compares every
 * translation with the English one and asks the text layout whether the language's font can draw
 * it. Fonts come from Localization, which therefore has to be initialized before the first row.
 */
#include <gmock/gmock.h>

#include <regex>
#include <set>
#include <sstream>

#include "engine/resources/Resources.h"
#include "engine/text/TextLayout.h"
#include "game/presentation/TavloLocalization/Localization.h"

// These read the files cell by cell, since the game's reader would hide a gap behind the English text.

namespace game {
namespace {

// The key column and 17 languages. Cells are matched to languages by position, so both tables must
// start with exactly this line.
constexpr const char* kHeader = "KEY,EN,ES,FR,DE,IT,PT,NL,SV,NO,RO,EL,RU,UK,AR,JA,KO,ZH-S";

// getline yields no piece after a final separator. A newline at the end of a file thus adds no
// empty row, and a row whose last cell is empty comes out one cell short, which the count in
// CheckRow catches.
std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> pieces;
    std::istringstream stream(text);
    for (std::string piece; std::getline(stream, piece, separator);) pieces.push_back(piece);
    return pieces;
}

// A multiset, because a translation may move placeholders about but must have each as often as the
// English text. The address is part of the match, so links must also lead to the same place.
std::multiset<std::string> PlaceholdersAndLinks(const std::string& text) {
    static const std::regex pattern("#[0-9]+#|<url=[^>]*>|</url>");
    return {std::sregex_token_iterator(text.begin(), text.end(), pattern), {}};
}

/// Whether `word`, in Greek letters, stands in `text` as a word of its own.
bool HasGreekWord(const std::string& text, const std::string& word) {
    // Greek letters are two bytes in UTF-8, and all begin with 0xCE or 0xCF.
    const auto isLetter = [](char byte) { return byte == '\xCE' || byte == '\xCF'; };
    for (auto at = text.find(word); at != std::string::npos; at = text.find(word, at + 1)) {
        const std::size_t end = at + word.size();
        // The letter before starts two bytes back, the one after right at the end. For a word of
        // three letters, six bytes, found at 10, the bytes looked at are 8 and 16. A match inside
        // a longer word is passed over and the search goes on one byte later.
        if ((at < 2 || !isLetter(text[at - 2])) && (end == text.size() || !isLetter(text[end]))) return true;
    }
    return false;
}

void CheckRow(const std::vector<std::string>& cells) {
    static const std::vector<std::string> header = Split(kHeader, ',');
    // A failed ASSERT leaves only this function, so the rows after it are still checked, and the
    // loop below can rely on one header for each cell.
    ASSERT_EQ(cells.size(), header.size()) << "a language is missing, or a text has a comma in place of ';'";
    EXPECT_THAT(cells[0], testing::MatchesRegex("<[A-Z0-9_]+>"));
    for (std::size_t column = 1; column < cells.size(); ++column) {
        SCOPED_TRACE(header[column]);
        const std::string& text = cells[column];
        EXPECT_NE(text, "");
        EXPECT_EQ(PlaceholdersAndLinks(text), PlaceholdersAndLinks(cells[1]));
        const TextStyle style{.Font = Localization::Get_Font(header[column], "default")};
        EXPECT_EQ(TextLayout::Make(text, style)->MissingGlyphs(), 0) << text;
        if (header[column] == "EL") {
            EXPECT_EQ(text.find(';'), std::string::npos)
                << "a Greek question ends in U+037E; ';' shows a comma";
            EXPECT_FALSE(HasGreekWord(text, "σας") || HasGreekWord(text, "Σας"))
                << "Greek speaks to the player as to a friend, in the singular: " << text;
        }
    }
}

TEST(ShippedTexts, EveryKeyIsThereOnceAndCanBeShownInEveryLanguage) {
    Localization::Initialize(nullptr, DeviceLanguage::English);
    EXPECT_EQ(Localization::GetAllLanguages().size(), 17u);

    std::set<std::string> keys;
    // One set serves both tables, so a child row that repeats a template key fails here, although
    // the game would accept it as a replacement.
    for (const char* table : {"Localization_Template", "Localization_Child"}) {
        const std::vector<std::string> lines = Split(Resources::LoadText(table).value(), '\n');
        ASSERT_EQ(lines.at(0), kHeader) << table;
        // Starts after the header; index + 1 in the trace is the line as an editor counts it.
        for (std::size_t index = 1; index < lines.size(); ++index) {
            const std::string key = lines[index].substr(0, lines[index].find(','));
            SCOPED_TRACE(testing::Message() << table << ", line " << index + 1 << ": " << key);
            EXPECT_TRUE(keys.insert(key).second) << "the key is there twice";
            CheckRow(Split(lines[index], ','));
        }
    }
}

}  // namespace
}  // namespace game
