/*
 * Splits Content into the text to lay out and a list of links, then measures after each layout
 * where the labels lie, so that a click can be matched to an address. ShownText and OnRebuilt both
 * go through ReadMarkup, so the byte offsets of the links fit the string that was laid out.
 * OnPointerClick relies on the lists the last OnRebuilt filled, in which an index means the same
 * link in links and bounds. With an empty font family the markup is not read at all.
 */
#include "game/presentation/TavloLocalization/LocalizationText_Hyperlink.h"

#include <span>

#include "engine/ui/Canvas.h"
#include "game/presentation/SoundFrameWork/SoundSystem.h"
#include "platform/Device.h"

namespace game {
namespace {

constexpr std::string_view kOpen = "<url=";
constexpr std::string_view kClose = "</url>";
/// A link can be tapped from the top of its line down to this far below the line that follows.
constexpr float kReachBelow = 5;

struct Link {
    std::string address;
    /// Byte offsets into the shown text, around the label and its colour tags.
    std::size_t begin, end;
};

struct Markup {
    std::string shown;
    std::vector<Link> links;
};

/// Takes off `text` what lies before `separator`, or all of it; the separator stays.
std::string_view TakeUpTo(std::string_view& text, std::string_view separator) {
    // Without the separator, find gives npos, so everything is taken and `text` ends up empty.
    // Callers read that emptiness as "separator not found".
    const std::string_view front = text.substr(0, text.find(separator));
    text.remove_prefix(front.size());
    return front;
}

/// `piece` follows one "<url=" and reaches up to the next.
void AppendLink(Markup& markup, std::string_view piece) {
    const std::string_view address = TakeUpTo(piece, ">");
    // An empty piece means that no ">" followed, and a "<" in the address that another tag began
    // first. The "<url=" was already cut off, so it is put back here.
    if (piece.empty() || address.find('<') != address.npos) {
        markup.shown.append(kOpen).append(address).append(piece);
        return;
    }
    piece.remove_prefix(1);
    // "Hi <url=a>you</url>!" gives begin 3 and end 26: 12 bytes of opening colour tag, 3 of label
    // and 8 of closing tag.
    const std::size_t begin = markup.shown.size();
    markup.shown.append("<color=blue>").append(TakeUpTo(piece, kClose)).append("</color>");
    markup.links.push_back({std::string(address), begin, markup.shown.size()});
    // Without "</url>" the label has run on to the next link or the end of the text, and nothing
    // is left to add.
    if (piece.empty()) return;
    piece.remove_prefix(kClose.size());
    markup.shown += TakeUpTo(piece, kClose);
}

Markup ReadMarkup(std::string_view text) {
    Markup markup{std::string(TakeUpTo(text, kOpen))};
    while (!text.empty()) {
        // Here the rest is known to start with "<url=", since TakeUpTo stops right before it or
        // leaves nothing.
        text.remove_prefix(kOpen.size());
        AppendLink(markup, TakeUpTo(text, kOpen));
    }
    return markup;
}

int CountVisible(std::span<const TextLayout::Character> characters) {
    return static_cast<int>(std::ranges::count_if(characters, [](const auto& one) { return one.Width > 0; }));
}

/// Takes in every character, since a label may wrap or run from right to left.
Bounds2D BoxAround(std::span<const TextLayout::Character> label, Vec2 origin, float height) {
    Bounds2D box;
    for (const TextLayout::Character& character : label) {
        box.AddPoint(origin + character.Cursor);
        box.AddPoint(origin + character.Cursor + Vec2(character.Width, -height));
    }
    return box;
}

}  // namespace

std::string LocalizationText_Hyperlink::ShownText() const {
    return Style.Font.empty() ? Content : ReadMarkup(Content).shown;
}

void LocalizationText_Hyperlink::OnRebuilt() {
    LocalizationText::OnRebuilt();
    if (Style.Font.empty()) return;

    const Markup markup = ReadMarkup(Content);
    const std::span characters(Layout().Characters());
    const auto charactersBefore = [&](std::size_t offset) {
        // Bytes and characters do not match one for one, so the prefix is laid out by itself and
        // its characters are counted. The cap keeps the result within the real layout.
        const auto prefix = TextLayout::Make(markup.shown.substr(0, offset), Style);
        return std::min(prefix->Characters().size(), characters.size());
    };
    const float lineHeight = Layout().Lines().empty() ? 0 : Layout().Lines().front().Height;

    links.clear();
    bounds.clear();
    underlined.clear();
    for (const Link& link : markup.links) {
        const auto upToEnd = characters.first(charactersBefore(link.end));
        // The start may not exceed the span's size, which subspan requires.
        const auto label = upToEnd.subspan(std::min(charactersBefore(link.begin), upToEnd.size()));
        links.push_back(link.address);
        // With a line height of 20 the box reaches 45 units below the line's top. A label without
        // characters leaves the box empty, and no point is inside it.
        bounds.push_back(BoxAround(label, LayoutOrigin(), 2 * lineHeight + kReachBelow));
        const int end = CountVisible(upToEnd);
        // If 6 visible characters lie before the label's end and 3 of them are its own, this
        // stores 3, 4, 5 and 6.
        for (int position = end - CountVisible(label); position <= end; ++position)
            underlined.push_back(position);
    }
    // The base class raised this before the lists were rebuilt; a listener that reads them finds
    // them up to date at this second call.
    OnTranslated.Raise(Content);
}

void LocalizationText_Hyperlink::OnPointerClick(const PointerData& pointer) {
    // The boxes are in local units, so the screen position has to be brought into them first.
    const Vec2 point = LocalToScreen(Owner()).Inverse() * pointer.Position;
    for (std::size_t index = 0; index < bounds.size(); ++index) {
        if (!bounds[index].Inside(point)) continue;
        if (index < links.size()) platform::Get<platform::Device>().OpenUrl(links[index]);
        if (!OnClickSound.empty()) SoundSystem::Play(OnClickSound);
    }
}

}  // namespace game
