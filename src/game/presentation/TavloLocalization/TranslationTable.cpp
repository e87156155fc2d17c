/*
 * Reads comma-separated text into rows by key and language, and lays one table over another. Parse
 * takes the languages from the first line, then sends each further line through Cells and ReadRow
 * to Set. Merge builds on the same Set and AddLanguage, which keep the ordered lists free of
 * duplicates. The cells are views into the given text, and strings are made of them only when they
 * are stored.
 */
#include "game/presentation/TavloLocalization/TranslationTable.h"

#include <algorithm>

namespace game {
namespace {

std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    // "a,,b" gives "a", "" and "b", and an empty text gives one empty piece. The result therefore
    // has at least one element, on which the calls of front() in Parse depend.
    for (std::size_t end; (end = text.find(separator)) != text.npos; text.remove_prefix(end + 1)) {
        pieces.push_back(text.substr(0, end));
    }
    pieces.push_back(text);
    return pieces;
}

std::vector<std::string_view> Cells(std::string_view line) {
    constexpr std::string_view kSpace = " \t\r\v\f";
    // This also strips the "\r" of a Windows line ending. On a blank line the search gives npos,
    // which min caps at the size; below, npos + 1 wraps to 0, so the line becomes one empty cell.
    line.remove_prefix(std::min(line.find_first_not_of(kSpace), line.size()));
    return Split(line.substr(0, line.find_last_not_of(kSpace) + 1), ',');
}

/// A header cell that names no language takes no place: the n-th language named reads the n-th text.
std::vector<DeviceLanguage> GetLanguages(const std::vector<std::string_view>& header) {
    std::vector<DeviceLanguage> languages;
    for (std::size_t column = 1; column < header.size(); ++column) {
        if (const auto language = ToLanguage(header[column])) languages.push_back(*language);
    }
    return languages;
}

std::string StandInForEmptyCell(const TranslationTable::Row& rowSoFar) {
    // With French before English, an empty English cell takes the French text. If nothing has been
    // read yet, the cell stays empty.
    const std::string english = rowSoFar.ValueOr(DeviceLanguage::English);
    return english.empty() && rowSoFar.Count() > 0 ? rowSoFar.begin()->second : english;
}

TranslationTable::Row ReadRow(const std::vector<std::string_view>& cells,
                              const std::vector<DeviceLanguage>& languages) {
    TranslationTable::Row row;
    for (std::size_t index = 0; index < languages.size(); ++index) {
        if (row.ContainsKey(languages[index])) continue;
        std::string text(index + 1 < cells.size() ? cells[index + 1] : "");
        std::ranges::replace(text, ';', ',');
        row.Set(languages[index], text.empty() ? StandInForEmptyCell(row) : std::move(text));
    }
    return row;
}

}  // namespace

TranslationTable TranslationTable::Parse(std::string_view csv) {
    const std::vector<std::string_view> lines = Split(csv, '\n');
    const std::vector<DeviceLanguage> languages = GetLanguages(Cells(lines.front()));
    TranslationTable table;
    if (languages.empty()) return table;

    for (const DeviceLanguage language : languages) table.AddLanguage(language);
    for (std::size_t index = 1; index < lines.size(); ++index) {
        if (lines[index].empty()) continue;
        const std::vector<std::string_view> cells = Cells(lines[index]);
        table.Set(std::string(cells.front()), ReadRow(cells, languages));
    }
    return table;
}

TranslationTable TranslationTable::Merge(const TranslationTable& templateTable, TranslationTable child) {
    for (const std::string& key : templateTable.keys_) {
        // A key in both tables keeps the child's row whole; languages absent from that row are not
        // filled from the template's.
        if (!child.Find(key)) child.Set(key, *templateTable.Find(key));
    }
    for (const DeviceLanguage language : templateTable.languages_) child.AddLanguage(language);
    return child;
}

const TranslationTable::Row* TranslationTable::Find(const std::string& key) const {
    const auto found = rows_.find(key);
    return found == rows_.end() ? nullptr : &found->second;
}

void TranslationTable::Set(const std::string& key, Row row) {
    // `second` is true only for a new key, so writing a key again replaces its row but keeps its
    // place in the order.
    if (rows_.insert_or_assign(key, std::move(row)).second) keys_.push_back(key);
}

void TranslationTable::AddLanguage(DeviceLanguage language) {
    if (std::ranges::count(languages_, language) == 0) languages_.push_back(language);
}

}  // namespace game
