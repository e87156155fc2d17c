/*
 * Lays a text out for its rectangle and keeps the result until the content, the style or the box
 * changes. Drawing and `Layout` go through `Refresh`, while the preferred sizes use only the
 * unbroken and full-size layouts, so that measuring does not replace the layout that is shown.
 */
#include "engine/ui/Text.h"

#include "engine/render/DrawList.h"
#include "engine/ui/Roles.h"

namespace engine {
namespace {

/// Units by which a text may exceed its rectangle and still fit, to absorb rounding.
constexpr float kSlack = 0.25f;
/// How close a best fit comes to the largest size that fits.
constexpr float kSizePrecision = 0.5f;

// A room 100 wide takes a text of 100.25. A layout that had to break a word fails whatever its
// size.
bool Fits(const TextLayout& layout, Vec2 room) {
    return layout.Size().x <= room.x + kSlack && layout.Size().y <= room.y + kSlack && !layout.BreaksWord();
}

float UsableWidth(float width) {
    return std::max(width, 1.f);
}

}  // namespace

const TextLayout& Text::Layout() {
    Refresh(Owner().LocalRect());
    return *layout_;
}

Vec2 Text::LayoutOrigin() {
    Layout();
    return OriginIn(Owner().LocalRect());
}

bool Text::Overflows() {
    const TextLayout& layout = Layout();
    return !layout.Characters().empty() && !Fits(layout, Owner().Size());
}

bool Text::IsStale(const Rect& rect) const {
    return box_ != BoxFor(rect) || ContentChanged();
}

// Rounded up with the slack added, so 40 gives 41 and 40.8 gives 42; an empty width stays 0.
float Text::PreferredWidth() {
    const float width = Unbroken().Size().x;
    return width > 0 ? std::ceil(width + kSlack) : 0;
}

float Text::PreferredHeight(float width) {
    // Comes first because it also takes changed content, which `AtFullSize` does not do.
    const Vec2 unbroken = Unbroken().Size();
    return !Wrap || width >= PreferredWidth() ? unbroken.y : AtFullSize(width)->Size().y;
}

void Text::Draw(DrawList& list, const Rect& rect) {
    Refresh(rect);
    if (shown_->empty() || Tint.a <= 0) return;
    if (const Outline* outline = IfEnabled(RolesOf(Owner()).outline)) {
        list.AddText(layout_, OriginIn(rect), Tint, outline->EffectColor, outline->Width);
    } else {
        list.AddText(layout_, OriginIn(rect), Tint);
    }
}

void Text::TakeContent() {
    if (!ContentChanged()) return;
    content_ = Content;
    style_ = Style;
    shown_ = ShownText();
    unbroken_ = fullSize_ = nullptr;
    // Once the content is copied, `ContentChanged` no longer tells of it. Without this, measuring
    // between a change and the next drawing would leave the old layout in place.
    box_.reset();
}

void Text::Refresh(const Rect& rect) {
    if (!IsStale(rect)) return;
    TakeContent();
    layout_ = BestFit ? LargestThatFits(rect.Size()) : AtFullSize(rect.width);
    // Set before `OnRebuilt`, so that the new layout already counts as current there.
    box_ = BoxFor(rect);
    OnRebuilt();
}

const TextLayout& Text::Unbroken() {
    TakeContent();
    if (!unbroken_) unbroken_ = TextLayout::Make(*shown_, Style);
    return *unbroken_;
}

// Remembers one width only; another width or `Wrap` replaces the layout behind the returned
// reference.
const std::shared_ptr<const TextLayout>& Text::AtFullSize(float width) {
    const std::pair widthAndWrap(UsableWidth(width), Wrap);
    if (!fullSize_ || fullSizeWidthAndWrap_ != widthAndWrap) {
        fullSize_ = TextLayout::Make(*shown_, Style, widthAndWrap.first, Wrap);
        fullSizeWidthAndWrap_ = widthAndWrap;
    }
    return fullSize_;
}

std::shared_ptr<const TextLayout> Text::LargestThatFits(Vec2 room) {
    if (Fits(*AtFullSize(room.x), room) || MinSize >= Style.Size) return fullSize_;
    const auto atSize = [&](float size) {
        TextStyle style = Style;
        style.Size = size;
        return TextLayout::Make(*shown_, style, UsableWidth(room.x), Wrap);
    };
    std::shared_ptr<const TextLayout> best;
    float fitting = std::max(MinSize, 1.f);
    // Halves the gap: between 10 and 20 it tries 15, then 17.5 if that fits or 12.5 if not, until
    // at most 0.5 is left.
    for (float tooLarge = Style.Size; tooLarge - fitting > kSizePrecision;) {
        const float size = (fitting + tooLarge) / 2;
        if (auto layout = atSize(size); Fits(*layout, room)) {
            best = std::move(layout);
            fitting = size;
        } else {
            tooLarge = size;
        }
    }
    // When no try fitted, `fitting` is still the least size, which is used even if the text
    // exceeds the room.
    return best ? best : atSize(fitting);
}

// The top left corner of the text. With a rectangle from 0 to 100 and a text 40 high, y is 100 for
// top, 70 for middle and 40 for bottom.
Vec2 Text::OriginIn(const Rect& rect) const {
    const float share = Vertical == VerticalAlign::Top ? 0 : Vertical == VerticalAlign::Middle ? 0.5f : 1;
    return {rect.x, rect.Max().y - (rect.height - layout_->Size().y) * share};
}

}  // namespace engine
