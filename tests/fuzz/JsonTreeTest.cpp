/*
 * Holds JsonTree against the general Json reader: both must refuse a text, or both take it and see
 * equal values. ExpectAgreement reads the text with both and hands the results to ExpectSame,
 * which walks the two trees side by side. The texts come from a list of edge cases and from a
 * saved profile damaged at random.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/resources/Json.h"
#include "engine/resources/JsonTree.h"
#include "fuzz/Mutator.h"
#include "game/foundation/core/Profile.h"

namespace engine {
namespace {

/// The records' reader must take what the general one takes, and see in it the same values.
void ExpectSame(const JsonTree& tree, const JsonTree::Node& node, const Json& json) {
    using Kind = JsonTree::Kind;
    switch (node.kind) {
        case Kind::Null: EXPECT_TRUE(json.IsNull()); break;
        case Kind::Bool: EXPECT_EQ(json.AsBool(), node.boolean); break;
        case Kind::Integer: EXPECT_EQ(json.AsInteger(), node.integer); break;
        case Kind::Unsigned:
            EXPECT_EQ(json.AsNumber(), static_cast<double>(node.natural));
            // The double is compared at any size, the integer just where it fits:
            // 9223372036854775807 does, 9223372036854775808 is one too many for std::int64_t.
            if (std::in_range<std::int64_t>(node.natural)) {
                EXPECT_EQ(json.AsInteger(), node.natural);
            }
            break;
        case Kind::Real:
            // What the tree reads as real must not pass for an integer in the other reader, even
            // if the value is whole, as in 1.0.
            EXPECT_FALSE(json.AsInteger());
            EXPECT_EQ(json.AsNumber(), node.real);
            break;
        case Kind::String: EXPECT_EQ(json.AsString(), std::string(node.text)); break;
        case Kind::Array: {
            const auto items = json.Items();
            ASSERT_EQ(items.size(), node.count);
            for (std::size_t index = 0; index < items.size(); ++index)
                ExpectSame(tree, tree.Child(node, index), items[index]);
            break;
        }
        case Kind::Object: {
            // The node counts twins and the general reader's members don't: {"a":1,"a":2} has a
            // count of 2 but one member, so the distinct keys are compared.
            std::set<std::string_view> keys;
            for (std::size_t index = 0; index < node.count; ++index) keys.insert(tree.Child(node, index).key);
            const auto members = json.Members();
            ASSERT_EQ(members.size(), keys.size());
            for (const auto& [key, value] : members) {
                const JsonTree::Node* member = tree.Member(node, key);
                ASSERT_TRUE(member) << key;
                ExpectSame(tree, *member, value);
            }
            break;
        }
    }
}

void ExpectAgreement(const std::string& text) {
    // Cut to 80 characters, since one of the texts is 100,000 brackets long.
    SCOPED_TRACE(testing::PrintToString(text.substr(0, 80)));
    const auto general = Json::TryParse(text);
    try {
        const JsonTree tree(text);
        ASSERT_TRUE(general) << "taken, though the general reader refuses it";
        ExpectSame(tree, tree.Root(), *general);
        // The source kept for the root must parse to the same document. A JsonError thrown here
        // would reach the handler below and fail there, as `general` is set by now.
        EXPECT_EQ(Json::Parse(tree.Source(tree.Root())).Dump(), general->Dump());
    } catch (const JsonError& failure) {
        EXPECT_FALSE(general) << "refused: " << failure.what();
    }
}

TEST(JsonTree, TakesAndRefusesWhatTheGeneralReaderDoes) {
    // This nests 64 arrays. The list also has it with one more around it, and 100,000 brackets
    // left open, so the readers must agree on how deep a text may go.
    const std::string deep = std::string(64, '[') + std::string(64, ']');
    for (const std::string& text : std::vector<std::string>{
             // Forms and white space
             "", " ", "null", " \t\r\n{ } ", "[]", "[1,]", "{,}", R"({"a":1,})", R"({"a" 1})", R"({"a":})",
             "[1 2]", "{1:2}", "tru", "nul", "truex", "[true,false,null]", "{} {}", "\xEF\xBB\xBF[1]",
             "\xEF\xBB[1]", deep, "[" + deep + "]", std::string(100'000, '['),
             // Numbers
             "0", "-0", "01", "-", "1.", ".5", "+1", "1e", "1e+", "1E-2", "-12.5e3", "1.0",
             "9007199254740993", "9223372036854775807", "9223372036854775808", "18446744073709551615",
             "18446744073709551616", "-9223372036854775808", "-9223372036854775809", "1e400", "-1e400",
             "1e-400", "0.00001e400", "123456789e-400", "0.1e-320", "-0.0", "[1e38,-1e308,4.9e-324]",
             // Texts
             R"("")", R"("a\"b\\c\/d\b\f\n\r\t")", R"("\u0041\u00e9\u20AC")", R"("\u0000")",
             R"("\ud83d\ude00")", R"("\ud83d")", R"("\ude00")", R"("\ud83dx")", R"("\ud83d\u0041")",
             R"("\u12")", R"("\uZZZZ")", R"("\x")", "\"a\nb\"", "\"a\x7F\"", "\"\xC3\xA9\"", "\"\xC3\"",
             "\"\xC0\xAF\"", "\"\xE0\x80\xAF\"", "\"\xED\xA0\x80\"", "\"\xF0\x9F\x98\x80\"",
             "\"\xF4\x90\x80\x80\"", "\"\xF5\x80\x80\x80\"", "\"\xFF\"", "\"\x80\"", R"("abc)", R"("\)",
             // Members
             R"({"a":1,"a":2})", R"({"a":{"b":[1,{"c":null}]},"":true})", R"({"\u0061":1,"a":2})"}) {
        ExpectAgreement(text);
    }
}

TEST(JsonTree, KeepsTheLastOfTwinMembersAndNamesThePlaceOfAFault) {
    const JsonTree tree(R"({"a":1,"b":2,"a":3})");
    EXPECT_EQ(tree.Member(tree.Root(), "a")->natural, 3u);
    EXPECT_FALSE(tree.Member(tree.Root(), "c"));
    try {
        const JsonTree broken("{\n  \"secret\": tru }");
        FAIL();
    } catch (const JsonError& failure) {
        // The fault is where tru starts: two spaces, eight characters of key, a colon and a space
        // put it in column 13. The message names the place and quotes nothing of the text.
        EXPECT_STREQ(failure.what(), "syntax error at line 2, column 13: invalid literal");
    }
}

class JsonTreeFuzz : public testing::Test, public test::Mutator {};

TEST_F(JsonTreeFuzz, DamagedSavesAreReadAsTheGeneralReaderReadsThem) {
    game::Profile profile;
    // The quotes and the é in the name bring escapes and a character of several bytes into the
    // sample, for the damage to hit.
    for (int level = 1; level <= 30; ++level)
        profile.LevelHistory.emplace_back(1, game::LevelParameters(level, "Game \"é\"", level / 5 + 1, 10), 3,
                                          1);
    const std::string sample = ToJson(profile);
    // Pieces that upset a text wherever they land, such as a lone quote, half a surrogate pair or
    // a number too large for a double.
    const std::vector<std::string> words{"\"",  "\\",   "\\u", "\\ud83d", "\xC3", "\xF0\x9F", "1e999",
                                         "-0.", "[[[[", "}}",  ",",       ":",    "null",     "\xEF\xBB\xBF"};
    test::Fuzz(400, [&] { ExpectAgreement(Chance.OneIn(2) ? DamageJson(sample) : Damage(sample, words)); });
}

}  // namespace
}  // namespace engine
