#pragma once

#include "game/Prelude.h"

namespace game {

/// A text that may be a translation key. One that holds both "<" and ">" is taken for a key.
struct LocalizableString {
    std::string value;
    bool translatable = false;

    LocalizableString() = default;
    LocalizableString(std::string text);
    LocalizableString(const char* text) : LocalizableString(std::string(text ? text : "")) {}

    /// The translation when the tables have the key, else the value.
    std::string GetString() const;
    operator std::string() const { return GetString(); }
    bool operator==(const LocalizableString& other) const { return value == other.value; }

    void Fields(Archive& ar) { RECORD_FIELDS(ar, value, translatable); }
};

}  // namespace game
