#pragma once

#include <string_view>
#include <unordered_map>

#include "game/foundation/core/SerializableDictionary.h"
#include "game/presentation/TavloLocalization/DeviceLanguage.h"

namespace game {

/// Texts by key and language. Keys keep the order in which they first appeared.
class TranslationTable {
public:
    using Row = SerializableDictionary<DeviceLanguage, std::string>;

    /// Reads lines of comma-separated cells without quoting, in which ";" stands for ",". The first line
    /// names the languages and the first column holds the keys; the last line of a key wins. An empty cell
    /// takes the English text to its left, else the row's first. A language named twice keeps its first
    /// column.
    static TranslationTable Parse(std::string_view csv);
    /// The child's rows and languages, then those of the template that the child lacks.
    static TranslationTable Merge(const TranslationTable& templateTable, TranslationTable child);

    /// Null when the key is not there.
    const Row* Find(const std::string& key) const;
    const std::vector<std::string>& Keys() const { return keys_; }
    const std::vector<DeviceLanguage>& Languages() const { return languages_; }

private:
    void Set(const std::string& key, Row row);
    void AddLanguage(DeviceLanguage language);

    std::unordered_map<std::string, Row> rows_;
    std::vector<std::string> keys_;
    std::vector<DeviceLanguage> languages_;
};

}  // namespace game
