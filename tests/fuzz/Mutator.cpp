/*
 * Random edits turn valid text into damaged text, and a loop repeats a test's round until the
 * count runs out or something fails. Damage works on raw bytes, while ChangeValues swaps whole
 * JSON values, so that the text keeps its form and its contents turn odd. Both draw from the same
 * Chance, so one more or one fewer draw changes all that follow it.
 */
#include "fuzz/Mutator.h"

#include <gtest/gtest.h>

#include <map>

#include "support/Knob.h"

namespace test {
namespace {

/// Where the JSON value that begins at `at` ends.
std::size_t EndOfValue(const std::string& json, std::size_t at) {
    bool quoted = false;
    for (int depth = 0; at < json.size(); ++at) {
        const char c = json[at];
        // The character after a backslash is skipped, so an escaped quote does not end a string. A
        // backslash at the very end pushes `at` past the text, hence the min() below.
        if (c == '\\') ++at;
        if (c == '"') quoted = !quoted;
        if (quoted) continue;
        // A comma or closer ends the value only outside nested brackets: from index 0 of
        // `[1,[2]],3` the depth goes 1, 2, 1, 0 and the comma at 7 stops the walk.
        if (depth == 0 && (c == ',' || c == ']' || c == '}')) break;
        depth += (c == '[' || c == '{') - (c == ']' || c == '}');
    }
    return std::min(at, json.size());
}

/// Where the values begin, by member name.
std::map<std::string, std::vector<std::size_t>> MembersOf(const std::string& json) {
    std::map<std::string, std::vector<std::size_t>> members;
    for (std::size_t end = json.find("\":"); end != json.npos; end = json.find("\":", end + 1)) {
        const std::size_t start = json.rfind('"', end - 1);
        // In `{"a":1}` the match is at 3 and the opening quote at 1, so the key keeps its leading
        // quote and the value begins at 5.
        members[json.substr(start, end - start)].push_back(end + 2);
    }
    return members;
}

}  // namespace

Mutator::Mutator() : Chance(Knob("KLONDIKE_SEED", 1)) {}

std::string Mutator::OddNumber() {
    if (Chance.OneIn(2)) return std::to_string(Chance.Between(-2, 14));
    return Chance.OneOf(
        {"-1", "52", "1000", "65536", "2147483647", "2147483647", "2147483646", "-2147483648"});
}

std::string Mutator::Damage(std::string text, const std::vector<std::string>& words) {
    for (int edits = Chance.Between(1, 4); edits > 0; --edits) {
        // `at` may equal the size: erase, replace and substr accept that, and a replacement then
        // appends. The added one also keeps the range above zero once the text is empty.
        const std::size_t at = Chance.Below(text.size() + 1);
        const std::size_t length = 1 + Chance.Below(Chance.OneOf({1, 4, 40}));
        switch (Chance.Below(7)) {
            case 0: text.erase(at, Chance.OneIn(8) ? text.npos : length); break;
            case 1: text.replace(at, 1, 1, static_cast<char>(Chance.Below(256))); break;
            case 2: text.insert(Chance.Below(text.size() + 1), text.substr(at, length)); break;
            case 3: text.insert(at, OddNumber()); break;
            case 4: text.replace(at, length, Chance.Pick(words)); break;
            // Two of the seven numbers, 5 and 6, end up here.
            default: text.insert(at, Chance.Pick(words));
        }
    }
    return text;
}

std::string Mutator::ValueInPlaceOf(const std::string& value) {
    if (Chance.OneIn(25)) {
        return Chance.OneOf({"null", "{}", "[]", "[null]", "\"\"", "0.5", "1e38", "-1e308",
                             "9223372036854775807", "-9223372036854775808", "4611686018427387904"});
    }
    if (value == "true" || value == "false") return value == "true" ? "false" : "true";
    if (value.starts_with('"')) {
        return '"' +
               Chance.OneOf<std::string>({"", "Menu", "Splash", "noads", "<b>{0}", ",;,", "../x", "\\u0000",
                                          OddNumber(), OddNumber() + "," + OddNumber()}) +
               '"';
    }
    if (value.starts_with('{')) return Chance.OneIn(3) ? "{}" : value;
    if (!value.starts_with('[') || value == "[]") return value == "[]" ? value : OddNumber();

    // For `[7,8]` first is `7` and rest is `,8]`, which gives `[]`, `[7]`, `[7,7,8]` or a list
    // with a new first element. The recursion ends because an element is shorter than its list.
    const std::size_t firstEnd = EndOfValue(value, 1);
    const std::string first = value.substr(1, firstEnd - 1);
    const std::string rest = value.substr(firstEnd);
    return Chance.OneOf<std::string>({"[]", "[" + first + "]", "[" + first + "," + first + rest,
                                      "[" + ValueInPlaceOf(first) + rest,
                                      "[" + ValueInPlaceOf(first) + rest});
}

std::string Mutator::ChangeValues(std::string json, int most) {
    for (int edits = Chance.Between(1, most); edits > 0; --edits) {
        // A replacement can shift the offsets behind it or remove members, so they are looked up
        // anew for every edit.
        const auto members = MembersOf(json);
        if (members.empty()) break;
        const std::size_t start =
            Chance.Pick(std::next(members.begin(), Chance.Below(members.size()))->second);
        const std::size_t length = EndOfValue(json, start) - start;
        json.replace(start, length, ValueInPlaceOf(json.substr(start, length)));
    }
    return json;
}

std::string Mutator::DamageJson(const std::string& json) {
    return Chance.OneIn(5)
               ? Damage(json, {"{", "}", "[", "]", "\"", ",", ":", "null", "\\", std::string(300, '[')})
               : ChangeValues(json, 4);
}

void Fuzz(int usual, const std::function<void()>& round) {
    const int rounds = usual * Knob("KLONDIKE_FUZZ", 1);
    int done = 0;
    // A failure from before the loop counts too, and then no round runs. `done` includes the round
    // that failed.
    for (; done < rounds && !testing::Test::HasFailure(); ++done) round();
    fmt::print("{} rounds\n", done);
}

}  // namespace test
