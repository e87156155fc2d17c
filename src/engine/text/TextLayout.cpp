#include "engine/text/TextLayout.h"

#include <fmt/format.h>
#include <pango/pangocairo.h>

#include <span>
#include <thread>
#include <unordered_map>
#include <utility>

#include "engine/text/Markup.h"
#include "engine/text/Utf8.h"

namespace engine {
namespace {

// Every text is shaped at this one size and scaled afterwards: each further size would cost a search
// through the system's fonts.
constexpr int kShapedEm = 128;
// In ems. The baseline lies where capitals come out centred in their line.
constexpr float kLineHeight = 1.3f;
constexpr float kBaselineBelowMiddle = 0.35f;
// Named, since the system's own choice for a script may be a serif or calligraphic face.
constexpr std::string_view kFallbackFonts =
    "Noto Sans,Noto Sans Arabic,Noto Sans Hebrew,Noto Sans Thai,Noto Sans Devanagari,Noto Sans CJK JP";
constexpr std::size_t kCachedLayouts = 256;

template <auto Free>
struct Freeing {
    template <class T>
    void operator()(T* pointer) const {
        Free(pointer);
    }
};
template <class T, auto Free = g_object_unref>
using Owned = std::unique_ptr<T, Freeing<Free>>;

PangoContext* SharedContext() {
    static PangoContext* const shared = [] {
        // A font map of its own rather than the thread's default, since it may be made on a worker.
        const Owned<PangoFontMap> fonts(pango_cairo_font_map_new());
        PangoContext* context = pango_font_map_create_context(fonts.get());
        const Owned<cairo_font_options_t, cairo_font_options_destroy> options(cairo_font_options_create());
        cairo_font_options_set_hint_style(options.get(), CAIRO_HINT_STYLE_NONE);
        cairo_font_options_set_hint_metrics(options.get(), CAIRO_HINT_METRICS_OFF);
        pango_cairo_context_set_font_options(context, options.get());
        pango_context_set_round_glyph_positions(context, false);
        pango_context_set_language(context, pango_language_from_string("en"));
        return context;
    }();
    return shared;
}

void SetFont(PangoLayout* layout, const TextStyle& style) {
    const Owned<PangoFontDescription, pango_font_description_free> font(pango_font_description_new());
    pango_font_description_set_family(font.get(), fmt::format("{},{}", style.Font, kFallbackFonts).c_str());
    pango_font_description_set_weight(font.get(), style.Bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
    pango_font_description_set_absolute_size(font.get(), kShapedEm * PANGO_SCALE);
    pango_layout_set_font_description(layout, font.get());
}

void SetText(PangoLayout* layout, const Markup& markup) {
    const Owned<PangoAttrList, pango_attr_list_unref> attributes(pango_attr_list_new());
    pango_attr_list_insert(attributes.get(), pango_attr_insert_hyphens_new(false));
    for (std::size_t index = 0; index < markup.Spans.size(); ++index) {
        const Markup::Span& span = markup.Spans[index];
        const auto add = [&](PangoAttribute* attribute) {
            attribute->start_index = guint(span.Start);
            if (index + 1 < markup.Spans.size()) attribute->end_index = guint(markup.Spans[index + 1].Start);
            pango_attr_list_insert(attributes.get(), attribute);
        };
        if (span.Bold) add(pango_attr_weight_new(PANGO_WEIGHT_BOLD));
        // This only ends a run where the span does; the colour is looked up in the markup.
        if (span.Tint) add(pango_attr_foreground_new(guint16(index), 0, 0));
    }
    pango_layout_set_text(layout, markup.Shown.data(), int(markup.Shown.size()));
    pango_layout_set_attributes(layout, attributes.get());
}

void SetSource(cairo_t* context, Color color) {
    cairo_set_source_rgba(context, color.r, color.g, color.b, color.a);
}

}  // namespace

/// Glyphs of one font, colour and direction.
struct TextLayout::Run {
    Owned<PangoFont> Font;
    Owned<PangoGlyphString, pango_glyph_string_free> Glyphs;
    /// The left end of the baseline.
    Vec2 Origin;
    std::optional<Color> Tint;
};

namespace {

/// A text that Pango has shaped and broken into lines at `kShapedEm`. Neither depends on the size, the
/// alignment or the width that the text is laid out at, so that one serves every layout of the text in which
/// no line of it has to break.
class Shaping {
public:
    Shaping(const std::string& text, const TextStyle& style) : markup_(Markup::Parse(text, style.RichText)) {
        SetFont(layout_.get(), style);
        SetText(layout_.get(), markup_);
    }
    Shaping(const Shaping&) = delete;

    /// In Pango's units.
    void WrapAt(int width) {
        pango_layout_set_width(layout_.get(), width);
        pango_layout_set_wrap(layout_.get(), PANGO_WRAP_WORD_CHAR);
    }
    /// Whether every line is narrower than `width` Pango units, so that wrapping at it would break none.
    bool Fits(int width) const {
        for (GSList* node = pango_layout_get_lines_readonly(layout_.get()); node; node = node->next) {
            int line = 0;
            for (GSList* run = static_cast<PangoLayoutLine*>(node->data)->runs; run; run = run->next) {
                line += pango_glyph_string_get_width(static_cast<PangoGlyphItem*>(run->data)->glyphs);
            }
            if (line >= width) return false;
        }
        return true;
    }

    const Markup& Text() const { return markup_; }
    PangoLayout* Layout() const { return layout_.get(); }

private:
    const Markup markup_;
    const Owned<PangoLayout> layout_{pango_layout_new(SharedContext())};
};

float UnitOf(const TextStyle& style) {
    return std::max(style.Size, 0.01f) / (kShapedEm * PANGO_SCALE);
}

/// In Pango's units.
int WrapWidth(float width, const TextStyle& style) {
    // The slack lets a text fit the width that was measured for it, whatever the rounding.
    constexpr float kSlack = PANGO_SCALE / 4;
    return int(std::clamp(width / UnitOf(style) + kSlack, 1.f, 1e9f));
}

/// Two generations: what is asked for again before the next turn of them stays.
template <class T>
class RecentlyUsed {
public:
    explicit RecentlyUsed(std::size_t size) : size_(size) {}

    std::shared_ptr<T> Find(const std::string& key) {
        if (const auto found = recent_.find(key); found != recent_.end()) return found->second;
        if (auto node = older_.extract(key)) return recent_.insert(std::move(node)).position->second;
        return nullptr;
    }
    void Add(const std::string& key, std::shared_ptr<T> value) {
        if (recent_.size() >= size_) older_ = std::exchange(recent_, {});
        recent_[key] = std::move(value);
    }

private:
    std::size_t size_;
    std::unordered_map<std::string, std::shared_ptr<T>> recent_, older_;
};

/// The text without a width, as most are asked for first, shaped once for every size.
std::shared_ptr<const Shaping> Shaped(const std::string& text, const TextStyle& style) {
    static RecentlyUsed<const Shaping> shapings(kCachedLayouts);
    const std::string key = fmt::format("{}|{:d}{:d}|{}", style.Font, style.Bold, style.RichText, text);
    if (auto found = shapings.Find(key)) return found;
    auto shaping = std::make_shared<const Shaping>(text, style);
    shapings.Add(key, shaping);
    return shaping;
}

}  // namespace

/// Places the lines of a shaping itself.
class TextLayout::Builder {
public:
    Builder(TextLayout& result, const Shaping& shaping, const TextStyle& style)
        : result_(result),
          style_(style),
          markup_(shaping.Text()),
          layout_(shaping.Layout()),
          unit_(UnitOf(style)) {}

    void Build(std::optional<float> width) {
        GSList* const lines = pango_layout_get_lines_readonly(layout_);
        for (GSList* node = lines; node; node = node->next) {
            result_.size_.x = std::max(result_.size_.x, Width(*static_cast<PangoLayoutLine*>(node->data)));
        }
        result_.characters_.resize(pango_layout_get_character_count(layout_));
        for (GSList* node = lines; node; node = node->next) {
            AddLine(*static_cast<PangoLayoutLine*>(node->data), width.value_or(result_.size_.x));
        }
        result_.emSize_ = style_.Size;
        result_.missingGlyphs_ = pango_layout_get_unknown_glyphs_count(layout_);
    }

private:
    float Width(const PangoLayoutLine& line) const {
        float width = 0;
        for (GSList* node = line.runs; node; node = node->next) {
            width += float(pango_glyph_string_get_width(static_cast<PangoGlyphItem*>(node->data)->glyphs));
        }
        return width * unit_;
    }

    int CharacterAt(int byte) const { return int(g_utf8_strlen(markup_.Shown.data(), byte)); }

    std::optional<Color> TintAt(int byte) const {
        const auto next =
            std::ranges::upper_bound(markup_.Spans, std::size_t(byte), {}, &Markup::Span::Start);
        return next == markup_.Spans.begin() ? std::nullopt : std::prev(next)->Tint;
    }

    void AddLine(const PangoLayoutLine& line, float room) {
        const Line placed{CharacterAt(line.start_index), -result_.size_.y,
                          style_.Size * kLineHeight * style_.LineSpacing};
        result_.lines_.push_back(placed);
        result_.size_.y += placed.Height;
        int count = 0;
        const PangoLogAttr* breaks = pango_layout_get_log_attrs_readonly(layout_, &count);
        if (!line.is_paragraph_start && !breaks[placed.FirstCharacter].is_line_break)
            result_.breaksWord_ = true;

        const float share = style_.Align == TextAlign::Left     ? 0
                            : style_.Align == TextAlign::Center ? 0.5f
                                                                : 1;
        const float left = (room - Width(line)) * share;
        Vec2 pen(left, placed.Top - placed.Height / 2 - style_.Size * kBaselineBelowMiddle);
        for (GSList* node = line.runs; node; node = node->next) {
            auto& run = *static_cast<PangoGlyphItem*>(node->data);
            AddRun(run, pen);
            pen.x = PlaceCharacters(run, {pen.x, placed.Top});
        }
        PlaceLineBreak(line, {line.resolved_dir == PANGO_DIRECTION_RTL ? left : pen.x, placed.Top});
    }

    void AddRun(const PangoGlyphItem& run, Vec2 origin) {
        PangoFont* font = run.item->analysis.font;
        if (!font) return;
        PangoRectangle ink;
        pango_glyph_string_extents(run.glyphs, font, &ink, nullptr);
        if (ink.width <= 0 || ink.height <= 0) return;

        Rect covered = Rect::Between(origin + Vec2(ink.x, -ink.y - ink.height) * unit_,
                                     origin + Vec2(ink.x + ink.width, -ink.y) * unit_);
        if (const Rect& before = result_.ink_; !before.Empty()) {
            covered =
                Rect::Between(glm::min(covered.Min(), before.Min()), glm::max(covered.Max(), before.Max()));
        }
        result_.ink_ = covered;
        result_.runs_.push_back({Owned<PangoFont>(g_object_ref(font)),
                                 decltype(Run::Glyphs)(pango_glyph_string_copy(run.glyphs)), origin,
                                 TintAt(run.item->offset)});
    }

    /// Returns the run's right end.
    float PlaceCharacters(PangoGlyphItem& run, Vec2 cursor) {
        const int first = CharacterAt(run.item->offset), count = run.item->num_chars;
        std::vector<int> widths(count);
        pango_glyph_item_get_logical_widths(&run, markup_.Shown.c_str(), widths.data());
        const bool rightToLeft = run.item->analysis.level % 2 != 0;
        for (int step = 0; step < count; ++step) {
            const int index = rightToLeft ? count - 1 - step : step;
            const float width = float(widths[index]) * unit_;
            result_.characters_[first + index] = {cursor, width};
            cursor.x += width;
        }
        return cursor.x;
    }

    /// The one or two characters that end a paragraph belong to no run.
    void PlaceLineBreak(const PangoLayoutLine& line, Vec2 cursor) {
        const auto following =
            std::span(result_.characters_).subspan(CharacterAt(line.start_index + line.length));
        std::ranges::fill(following.first(std::min<std::size_t>(following.size(), 2)), Character{cursor, 0});
    }

    TextLayout& result_;
    const TextStyle& style_;
    const Markup& markup_;
    PangoLayout* const layout_;
    const float unit_;  // Units of the layout to one of Pango's.
};

namespace {

/// Runs while the fonts load ahead; whatever lays out a text joins it first, and so does the program's end.
struct FontLoader {
    std::thread Thread;
    void Join() {
        if (Thread.joinable()) Thread.join();
    }
    ~FontLoader() { Join(); }
};
FontLoader fontLoader;
/// Once this thread has laid a text out, no worker may use the fonts beside it.
bool fontsInUse = false;

void WaitForFonts() {
    fontLoader.Join();
    fontsInUse = true;
}

}  // namespace

TextLayout::TextLayout() = default;
TextLayout::~TextLayout() = default;

void TextLayout::LoadFontsAhead() {
    static bool asked = false;
    if (std::exchange(asked, true) || fontsInUse) return;
    fontLoader.Thread = std::thread([] {
        // Shaping and tracing the letters of most texts, in each weight, finds and opens the faces and fills
        // the fonts' caches of glyph metrics and outlines.
        std::string letters;
        for (char letter = ' '; letter <= '~'; ++letter) letters += letter;
        const Owned<cairo_surface_t, cairo_surface_destroy> surface(
            cairo_image_surface_create(CAIRO_FORMAT_A8, 1, 1));
        const Owned<cairo_t, cairo_destroy> context(cairo_create(surface.get()));
        for (const bool bold : {false, true}) {
            TextStyle style;
            style.Bold = bold;
            style.RichText = false;
            TextLayout layout;
            Builder(layout, Shaping(letters, style), style).Build({});
            layout.Paint(context.get(), Vec2(1), {}, {}, 0);
        }
    });
}

void TextLayout::FinishLoadingFonts() {
    fontLoader.Join();
}

std::shared_ptr<const TextLayout> TextLayout::Make(const std::string& text, const TextStyle& style,
                                                   std::optional<float> width, bool wrap) {
    if (text.empty()) {
        // One empty line, as Pango would give, without waiting for the fonts: a label's text often comes
        // later, once its language is known.
        const std::shared_ptr<TextLayout> layout(new TextLayout);
        layout->lines_.push_back({0, -layout->size_.y, style.Size * kLineHeight * style.LineSpacing});
        layout->size_.y = layout->lines_.back().Height;
        layout->emSize_ = style.Size;
        return layout;
    }
    WaitForFonts();
    static RecentlyUsed<const TextLayout> layouts(kCachedLayouts);
    const std::string key =
        fmt::format("{}|{}|{:d}{}{:d}{:d}{:d}|{}|{}|{}", style.Font, style.Size, style.Bold, int(style.Align),
                    style.RichText, wrap, width.has_value(), style.LineSpacing, width.value_or(0), text);
    if (auto found = layouts.Find(key)) return found;

    std::shared_ptr<const Shaping> shaping = Shaped(text, style);
    if (width && wrap && !shaping->Fits(WrapWidth(*width, style))) {
        auto wrapped = std::make_shared<Shaping>(text, style);
        wrapped->WrapAt(WrapWidth(*width, style));
        shaping = std::move(wrapped);
    }
    const std::shared_ptr<TextLayout> layout(new TextLayout);
    Builder(*layout, *shaping, style).Build(width);
    layouts.Add(key, layout);
    return layout;
}

float TextLayout::Advance(char32_t character, const TextStyle& style) {
    return Make(Utf8::Encode({&character, 1}), style)->Size().x;
}

bool TextLayout::HasColorTags() const {
    return std::ranges::any_of(runs_, [](const Run& run) { return run.Tint.has_value(); });
}

void TextLayout::Paint(cairo_t* context, Vec2 scale, Color tint, Color outline, float outlineWidth) const {
    if (outlineWidth > 0) {
        for (const Run& run : runs_) Trace(context, run, scale);
        cairo_save(context);
        cairo_scale(context, scale.x, scale.y);
        cairo_set_line_width(context, 2 * outlineWidth);
        cairo_set_line_join(context, CAIRO_LINE_JOIN_ROUND);
        SetSource(context, outline);
        cairo_stroke(context);
        cairo_restore(context);
    }
    for (const Run& run : runs_) {
        Trace(context, run, scale);
        SetSource(context, run.Tint.value_or(tint));
        cairo_fill(context);
    }
}

// Outlines rather than Cairo's glyph images, which sit on whole pixels and would space small text unevenly.
void TextLayout::Trace(cairo_t* context, const Run& run, Vec2 scale) const {
    // Traced unscaled, so that one font and its cached outlines serve every size. The surface has no bounds,
    // because Cairo leaves out the glyphs that lie far outside them.
    const Owned<cairo_surface_t, cairo_surface_destroy> unbounded(
        cairo_recording_surface_create(CAIRO_CONTENT_ALPHA, nullptr));
    const Owned<cairo_t, cairo_destroy> unscaled(cairo_create(unbounded.get()));
    pango_cairo_glyph_string_path(unscaled.get(), run.Font.get(), run.Glyphs.get());
    const Owned<cairo_path_t, cairo_path_destroy> path(cairo_copy_path(unscaled.get()));

    cairo_save(context);
    cairo_translate(context, run.Origin.x * scale.x, std::round(-run.Origin.y * scale.y));
    cairo_scale(context, scale.x * emSize_ / kShapedEm, scale.y * emSize_ / kShapedEm);
    cairo_append_path(context, path.get());
    cairo_restore(context);
}

}  // namespace engine
