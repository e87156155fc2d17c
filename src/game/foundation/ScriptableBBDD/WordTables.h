#pragma once

#include <map>

#include "game/foundation/ScriptableBBDD/Table_BBDD.h"

// Tables for word games, which the database can hold and this game does not use. "%L%" in a table's name
// stands for its language.
namespace game {

struct Dic_OrigWord_Tuple {
    std::string WORD;
    std::string WORD_ORIG;

    bool operator==(const Dic_OrigWord_Tuple& other) const { return WORD == other.WORD; }
    void Fields(Archive& ar) { RECORD_FIELDS(ar, WORD, WORD_ORIG); }
};

struct DicTable_BBDD : Table_BBDD {
    static constexpr std::string_view TableName = "DICT_%L%";

    std::string Language;
    std::vector<Dic_OrigWord_Tuple> Words;

    void Fields(Archive& ar) override;
};

struct Dic_LevelWords_Tuple {
    int ID_LEVELPARAMETERS = 0;
    std::string WORDS;

    void Fields(Archive& ar) { RECORD_FIELDS(ar, ID_LEVELPARAMETERS, WORDS); }
};

struct LevelWordsTable_BBDD : Table_BBDD {
    static constexpr std::string_view TableName = "LEVELWORDS_%L%";

    std::string Language;
    std::optional<std::vector<Dic_LevelWords_Tuple>> listWords;
    /// The rows by level id, once initialized.
    std::map<int, Dic_LevelWords_Tuple> Words;

    LevelWordsTable_BBDD& init(std::string table_name, std::string Lang,
                               std::vector<Dic_LevelWords_Tuple> list);
    /// -1 without a list.
    int AmountOfWords() const { return listWords ? static_cast<int>(listWords->size()) : -1; }
    /// A repeated id is reported, and its first row wins.
    void Initialize();
    void Fields(Archive& ar) override;
};

}  // namespace game
