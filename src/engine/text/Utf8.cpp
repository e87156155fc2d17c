/*
 * Converts between UTF-8 and code points with GLib, and changes case by decoding, mapping one code
 * point at a time and encoding again.
 */
#include "engine/text/Utf8.h"

#include <glib.h>

namespace engine::Utf8 {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

/// Character by character, so that the result does not depend on the process's locale.
std::string Map(std::string_view text, gunichar (*change)(gunichar)) {
    std::u32string characters = Decode(text);
    for (char32_t& character : characters) character = change(character);
    return Encode(characters);
}

}  // namespace

std::u32string Decode(std::string_view text) {
    std::u32string characters;
    while (!text.empty()) {
        // GLib's checked read refuses a zero byte, so that is taken as character 0 beforehand. The
        // error values it returns for bad bytes fail the test on the next line.
        const gunichar character = text[0] ? g_utf8_get_char_validated(text.data(), gssize(text.size())) : 0;
        const bool valid = g_unichar_validate(character);
        characters += valid ? character : kReplacement;
        // A bad byte is skipped alone, so a three-byte character cut off after two bytes gives two
        // marks.
        text.remove_prefix(valid ? g_unichar_to_utf8(character, nullptr) : 1);
    }
    return characters;
}

std::string Encode(std::u32string_view characters) {
    std::string text;
    for (const char32_t character : characters) {
        char bytes[6];
        text.append(bytes,
                    g_unichar_to_utf8(g_unichar_validate(character) ? character : kReplacement, bytes));
    }
    return text;
}

std::string ToUpper(std::string_view text) {
    return Map(text, g_unichar_toupper);
}

std::string ToLower(std::string_view text) {
    return Map(text, g_unichar_tolower);
}

}  // namespace engine::Utf8
