#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"

typedef struct _cairo cairo_t;

namespace engine {

enum class TextAlign { Left, Center, Right };

struct TextStyle {
    /// A font family, or several with commas between. Other fonts supply the characters that it lacks.
    std::string Font = "Noto Sans";
    /// The height of an em, in the units of the layout.
    float Size = 32;
    bool Bold = false;
    TextAlign Align = TextAlign::Center;
    /// A factor on the height of a line, which does not depend on the script.
    float LineSpacing = 1;
    /// Whether `<color=name>` or `<color=#rrggbb>` ... `</color>` and `<b>` ... `</b>` are obeyed.
    bool RichText = true;

    bool operator==(const TextStyle&) const = default;
};

/// A text shaped and broken into lines. It never changes and is drawn sharply at any scale. Positions
/// count from its top left corner with y up, so they lie at or below 0.
class TextLayout {
public:
    /// One for each code point that is shown; tags have none.
    struct Character {
        /// The left edge and the top of its line.
        Vec2 Cursor;
        float Width;
    };
    struct Line {
        int FirstCharacter;
        float Top;
        float Height;
    };

    /// With a `width`, lines are aligned within it and, if `wrap`, broken to fit it: between words, or
    /// inside one that is too long. Bytes that are not UTF-8 show as a replacement mark.
    static std::shared_ptr<const TextLayout> Make(const std::string& text, const TextStyle& style,
                                                  std::optional<float> width = {}, bool wrap = true);
    /// Starts loading the system's font configuration, the faces that most texts use and their letters on a
    /// worker, so that the program can go on with its start meanwhile; the first text to be laid out waits
    /// for it. Call it on the thread that lays texts out, and only in a process that does not fork while it
    /// may run: a child would inherit whatever lock the worker held, with nobody to let it go. It acts once,
    /// and not at all once a text has been laid out.
    static void LoadFontsAhead();
    /// Waits for the fonts that load ahead, if they do. The program's end calls it before the libraries that
    /// the worker uses let go of their memory.
    static void FinishLoadingFonts();
    /// How far one character moves the cursor.
    static float Advance(char32_t character, const TextStyle& style);

    /// The widest line, and the height of all lines.
    Vec2 Size() const { return size_; }
    /// The height of an em it was shaped at, in the units of the layout.
    float EmSize() const { return emSize_; }
    const std::vector<Character>& Characters() const { return characters_; }
    const std::vector<Line>& Lines() const { return lines_; }
    /// Characters that no font has.
    int MissingGlyphs() const { return missingGlyphs_; }
    /// A line had to end inside a word.
    bool BreaksWord() const { return breaksWord_; }

    /// What the letters cover, which may reach beyond the lines.
    Rect Ink() const { return ink_; }
    bool HasColorTags() const;
    /// Paints with the top left corner at the context's origin and `scale` pixels to a unit. Baselines
    /// move to the nearest whole pixel.
    void Paint(cairo_t* context, Vec2 scale, Color tint, Color outline, float outlineWidth) const;

    ~TextLayout();

private:
    struct Run;
    class Builder;

    TextLayout();
    void Trace(cairo_t* context, const Run& run, Vec2 scale) const;

    std::vector<Run> runs_;
    std::vector<Character> characters_;
    std::vector<Line> lines_;
    Vec2 size_{0};
    Rect ink_;
    float emSize_ = 0;
    int missingGlyphs_ = 0;
    bool breaksWord_ = false;
};

}  // namespace engine
