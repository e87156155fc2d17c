/*
 * Checks text from its bytes to its pixels: decoding, line breaking, direction, tags and finally
 * drawing. Most tests make a layout and read its lines and characters, where a character stands
 * for one code point of the shown text and y falls from line to line. Widths are measured from a
 * first layout and not written down, so that the tests hold for whatever font is in use. The last
 * two render into a bitmap and look at chosen spots.
 */
#include "engine/text/TextLayout.h"

#include "engine/render/DrawList.h"
#include "engine/render/Pixels.h"
#include "engine/render/ReadBack.h"
#include "engine/text/Utf8.h"

namespace engine {
namespace {

// The common yardstick: at size 20 a line is 26 high, and left alignment puts the start of a line
// at x = 0.
const TextStyle kLeft{.Size = 20, .Align = TextAlign::Left};

TEST(Utf8, ReplacesBadBytesAndChangesCase) {
    // FF can never begin a character and gives one replacement. C3 A9 is a whole é. E3 81 is a
    // three-byte character cut short, and each of its two bytes is replaced by itself.
    EXPECT_EQ(Utf8::Decode("a\xFF\xC3\xA9\xE3\x81"), U"a\uFFFDé\uFFFD\uFFFD");
    EXPECT_EQ(Utf8::Encode(U"é日🂡"), "é日🂡");
    EXPECT_EQ(Utf8::ToUpper("añя"), "AÑЯ");
    EXPECT_EQ(Utf8::ToLower("AÑЯ"), "añя");
}

TEST(TextLayout, HasEveryScriptOnLinesOfOneHeight) {
    for (const char* text : {"", "Play", "Παίξε", "Играть", "العب", "あそぶ", "游戏", "놀이", "เล่น", "खेलें"}) {
        const auto layout = TextLayout::Make(text, kLeft);
        EXPECT_FLOAT_EQ(layout->Size().y, 26) << text;
        EXPECT_EQ(layout->MissingGlyphs(), 0) << text;
        // Counts code points and not glyphs, so vowel signs and joined letters, as in the Thai and
        // Hindi words, keep an entry of their own.
        EXPECT_EQ(layout->Characters().size(), Utf8::Decode(text).size()) << text;
    }
    // A private use code point, for which no glyph is expected.
    EXPECT_EQ(TextLayout::Make("\U0010FFF0", kLeft)->MissingGlyphs(), 1);
}

TEST(TextLayout, WrapsBetweenWordsAndInsideOnlyThoseTooLong) {
    const float word = TextLayout::Make("solitaire", kLeft)->Size().x;
    // The width is exactly that of the first word, so the word must fit without a margin for
    // rounding.
    const auto fitting = TextLayout::Make("solitaire game\nx", kLeft, word);
    ASSERT_EQ(fitting->Lines().size(), 3u);
    // The nine letters and the space take 0 to 9, so the second line begins at 10. The newline is
    // 14 and x is 15, two lines of 26 down at y = -52.
    EXPECT_EQ(fitting->Lines()[1].FirstCharacter, 10);
    EXPECT_EQ(fitting->Characters()[15].Cursor, Vec2(0, -52));
    EXPECT_FLOAT_EQ(fitting->Size().x, word);
    EXPECT_FALSE(fitting->BreaksWord());
    EXPECT_TRUE(TextLayout::Make("solitaire", kLeft, word - 1)->BreaksWord());
    EXPECT_EQ(TextLayout::Make("solitaire game", kLeft, word, false)->Lines().size(), 1u);
}

TEST(TextLayout, BreaksOnlyWhereItsOwnSizeWeightAndWidthCallForIt) {
    const std::string text = "solitaire game";
    const auto unbroken = TextLayout::Make(text, kLeft);
    const float natural = unbroken->Size().x;
    struct Case {
        TextStyle Style;
        float Width;
        bool Wrap;
        std::size_t Lines;
    };
    const TextStyle centred{.Size = 20}, large{.Size = 40, .Align = TextAlign::Right},
        bold{.Size = 20, .Bold = true};
    // Size 40 needs twice the natural width and size 10 half of it, so these widths lie right at
    // the limit or just below it. Bold letters are wider, so the natural width breaks them while
    // double that width does not.
    const Case cases[] = {
        {centred, natural, true, 1},   {centred, natural - 0.1f, true, 2},   {kLeft, natural / 2, false, 1},
        {large, 2 * natural, true, 1}, {large, 2 * natural - 2, true, 2},    {bold, natural, true, 2},
        {bold, 2 * natural, true, 1},  {{.Size = 10}, natural / 2, true, 1},
    };
    for (const Case& each : cases) {
        const auto layout = TextLayout::Make(text, each.Style, each.Width, each.Wrap);
        const std::string name =
            fmt::format("size {} bold {} width {}", each.Style.Size, each.Style.Bold, each.Width);
        ASSERT_EQ(layout->Lines().size(), each.Lines) << name;
        // Broken lines start anew and bold has widths of its own, so neither can be compared with
        // the plain line by scaling.
        if (each.Lines > 1 || each.Style.Bold) continue;
        // One line is the unbroken one, scaled to the size and aligned in the width.
        const float scale = each.Style.Size / kLeft.Size;
        const float share = each.Style.Align == TextAlign::Left     ? 0
                            : each.Style.Align == TextAlign::Center ? 0.5f
                                                                    : 1;
        // The room left over in the width is shared out by alignment: none of it goes before a
        // left line, half before a centred one and all before a right one.
        const float left = (each.Width - natural * scale) * share;
        EXPECT_FLOAT_EQ(layout->Size().x, natural * scale) << name;
        for (std::size_t index = 0; index < text.size(); ++index) {
            const TextLayout::Character& character = layout->Characters()[index];
            EXPECT_FLOAT_EQ(character.Cursor.x, left + unbroken->Characters()[index].Cursor.x * scale)
                << name;
            EXPECT_FLOAT_EQ(character.Width, unbroken->Characters()[index].Width * scale) << name;
        }
    }
    EXPECT_GT(TextLayout::Make(text, bold)->Size().x, natural);
}

TEST(TextLayout, IsEmptyAsOneWhoseTagsShowNothing) {
    // One case is plain and without a width, the other has a width, bold type and wider line
    // spacing, so that each setting which could move an empty line takes part. The measures are
    // compared exactly.
    for (const auto& [style, width] : {std::pair<TextStyle, std::optional<float>>{kLeft, {}},
                                       {{.Size = 58, .Bold = true, .LineSpacing = 1.5f}, 480.f}}) {
        const auto empty = TextLayout::Make("", style, width);
        const auto tags = TextLayout::Make("<b></b>", style, width);
        ASSERT_EQ(empty->Lines().size(), tags->Lines().size());
        EXPECT_EQ(empty->Lines()[0].FirstCharacter, tags->Lines()[0].FirstCharacter);
        EXPECT_EQ(empty->Lines()[0].Top, tags->Lines()[0].Top);
        EXPECT_EQ(empty->Lines()[0].Height, tags->Lines()[0].Height);
        EXPECT_EQ(empty->Size(), tags->Size());
        EXPECT_EQ(empty->Ink(), tags->Ink());
        EXPECT_EQ(empty->EmSize(), tags->EmSize());
        EXPECT_TRUE(empty->Characters().empty() && tags->Characters().empty());
        EXPECT_FALSE(empty->BreaksWord() || tags->BreaksWord() || empty->HasColorTags());
    }
}

TEST(TextLayout, GivesEachParagraphItsDirectionButAlignsPhysically) {
    const auto layout = TextLayout::Make("اب!\nab!", kLeft, 200);
    const auto& characters = layout->Characters();
    // The first paragraph runs from right to left, so its first letter stands to the right of the
    // second and the closing mark ends up leftmost, at 0. The second paragraph starts at 0 with
    // its own first letter.
    EXPECT_GT(characters[0].Cursor.x, characters[1].Cursor.x);
    EXPECT_EQ(characters[2].Cursor.x, 0);
    EXPECT_EQ(characters[4].Cursor.x, 0);
}

TEST(TextLayout, HidesTagsAndShowsWhatOnlyLooksLikeOne) {
    // A tag vanishes only if it means something: an unknown name, a closing tag that nothing
    // opened and a colour that cannot be read are all shown letter by letter. In the last text
    // only the inner tag goes, which leaves <1<.
    const std::pair<const char*, std::size_t> cases[] = {{"<b>a</b><color=#ff0000>b</color>", 2},
                                                         {"<KEY>", 5},
                                                         {"a</b>", 5},
                                                         {"<color=nil>", 11},
                                                         {"<<b>1<", 3}};
    for (const auto& [text, shown] : cases) {
        EXPECT_EQ(TextLayout::Make(text, kLeft)->Characters().size(), shown) << text;
    }
    EXPECT_EQ(TextLayout::Make("<b>a", {.RichText = false})->Characters().size(), 4u);
}

TEST(TextLayout, IsDrawnToTheEndOfALongLine) {
    const auto layout = TextLayout::Make(std::string(60, 'H'), {.Size = 10});
    DrawList list;
    list.AddText(layout, {0, 13}, {});
    const Bitmap shot = DrawToBitmap(list, 500, 13);
    // Looks at the cell of the sixtieth letter alone, so a line cut short anywhere before it
    // fails.
    EXPECT_GT(test::CountGreys(shot.Crop({layout->Characters().back().Cursor.x, 0, 7, 13})), 10);
}

TEST(TextLayout, IsDrawnInItsColoursInsideItsOutline) {
    const auto layout = TextLayout::Make("I<color=red>I</color>I", {.Size = 20, .Bold = true});
    DrawList list;
    // Four pixels to a unit make the line of 26 units exactly as high as the bitmap, 104 pixels.
    list.Current.ToScreen = Affine::From({0, 0}, 0, {4, 4});
    list.AddText(layout, {0, 26}, Color::Hex(0x00FF00), Color::Hex(0x0000FF), 2);
    const Bitmap shot = DrawToBitmap(list, 128, 104);
    const auto stem = [&](int index) {
        return int((layout->Characters()[index].Cursor.x + layout->Characters()[index].Width / 2) * 4);
    };
    EXPECT_THAT(shot.At(stem(0), 52), test::LooksLike(0x00FF00));
    EXPECT_THAT(shot.At(stem(1), 52), test::LooksLike(0xFF0000));
    EXPECT_THAT(shot.At(stem(2), 52), test::LooksLike(0x00FF00));
    // Above the red letter's stem the outline is still blue: the tag recolours the letter and not
    // its edge. A little higher, at row 12, the outline has ended too.
    EXPECT_THAT(shot.At(stem(1), 20), test::LooksLike(0x0000FF));
    EXPECT_THAT(shot.At(stem(1), 12), test::LooksLike(0x000000));
}

}  // namespace
}  // namespace engine
