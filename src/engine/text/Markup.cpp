/*
 * Splits a text into the bytes to show and spans of style. `Parse` walks the sanitized text and
 * offers what stands between brackets to `OpenTags`, which tracks the open tags. Each accepted tag
 * adds a span with the whole style from there on; all else is shown.
 */
#include "engine/text/Markup.h"

#include <pango/pango.h>

#include "engine/text/Utf8.h"

namespace engine {
namespace {

std::optional<Color> ParseColor(std::string_view value) {
    if (value.size() > 2 && value.front() == '"' && value.back() == '"') {
        value = value.substr(1, value.size() - 2);
    }
    PangoColor color;
    guint16 alpha = 0;
    if (!pango_color_parse_with_alpha(&color, &alpha, std::string(value).c_str())) return {};
    // Pango's channels are 16 bits wide, so 0xFFFF becomes 1. Without an alpha in the text Pango
    // reports 0xFFFF, which is opaque.
    return Color{float(color.red), float(color.green), float(color.blue), float(alpha)} * (1.f / 0xFFFF);
}

class OpenTags {
public:
    /// Takes what stands between the angle brackets; false when that is no tag.
    bool Apply(std::string_view tag) {
        constexpr std::string_view kColor = "color=";
        if (tag == "b") {
            ++bold_;
        } else if (tag == "/b" && bold_ > 0) {
            // Counted, so in `<b><b>x</b>y</b>` the y is still bold.
            --bold_;
        } else if (tag == "/color" && !colors_.empty()) {
            colors_.pop_back();
        } else if (auto color =
                       tag.starts_with(kColor) ? ParseColor(tag.substr(kColor.size())) : std::nullopt) {
            colors_.push_back(*color);
        } else {
            return false;
        }
        return true;
    }

    Markup::Span SpanFrom(std::size_t start) const {
        return {start, colors_.empty() ? std::nullopt : std::optional(colors_.back()), bold_ > 0};
    }

private:
    std::vector<Color> colors_;
    int bold_ = 0;
};

std::string Sanitized(std::string_view text) {
    std::u32string characters = Utf8::Decode(text);
    std::ranges::replace(characters, U'\0', U'\uFFFD');
    return Utf8::Encode(characters);
}

}  // namespace

Markup Markup::Parse(std::string_view text, bool obeyTags) {
    const std::string source = Sanitized(text);
    Markup markup;
    OpenTags tags;
    for (std::size_t at = 0; at < source.size(); ++at) {
        // Stops at either bracket: in `a < b <b>c` the first `<` meets another `<` and is shown,
        // and the second still opens its tag.
        const std::size_t end =
            obeyTags && source[at] == '<' ? source.find_first_of("<>", at + 1) : source.npos;
        if (end != source.npos && source[end] == '>' && tags.Apply(source.substr(at + 1, end - at - 1))) {
            // Counted in shown bytes, not source bytes: `a<b>c` gives a span that starts at 1.
            markup.Spans.push_back(tags.SpanFrom(markup.Shown.size()));
            at = end;
        } else {
            markup.Shown += source[at];
        }
    }
    return markup;
}

}  // namespace engine
