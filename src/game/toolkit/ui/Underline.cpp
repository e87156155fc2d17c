/*
 * Builds one image object under each text line that has characters to underline. Enabling and each
 * OnTranslated signal schedule an update, which at the end of the frame destroys the old lines,
 * marks the characters, measures the marked span of each text line and creates an image for it.
 * The objects are kept in lines so that the next update can remove them.
 */
#include "game/toolkit/ui/Underline.h"

#include "engine/ui/Image.h"
#include "game/presentation/TavloLocalization/LocalizationText_Hyperlink.h"

namespace game {
namespace {

constexpr Color kBlue{0, 0, 1};

/// The part of a text line that its marked characters span; empty when it has none.
Rect MarkedSpan(const TextLayout& layout, int lineIndex, const std::vector<bool>& marked) {
    const auto& lines = layout.Lines();
    const TextLayout::Line& line = lines[lineIndex];
    // A line ends where the next begins, and the last one at the end of the text. This relies on
    // marked having one entry for each character of the layout.
    const auto end =
        lineIndex + 1 < std::ssize(lines) ? lines[lineIndex + 1].FirstCharacter : std::ssize(marked);
    Bounds2D span;
    for (int index = line.FirstCharacter; index < end; ++index) {
        if (!marked[index]) continue;
        const TextLayout::Character& character = layout.Characters()[index];
        span.AddPoint({character.Cursor.x, line.Top - line.Height});
        span.AddPoint({character.Cursor.x + character.Width, line.Top});
    }
    return Rect::Between(span.min, span.max);
}

}  // namespace

void Underline::OnEnable() {
    text_ = Owner().Get<LocalizationText>();
    if (!text_) return;
    ScheduleUpdate();
    text_->OnTranslated.Add(this, &Underline::ScheduleUpdate);
}

void Underline::OnDisable() {
    if (text_) text_->OnTranslated.RemoveAll(this);
}

void Underline::ScheduleUpdate() {
    // Several requests before the end of a frame share one pending update.
    if (!pending_.Running()) pending_ = StartRoutine(UpdateAtEndOfFrame());
}

Routine Underline::UpdateAtEndOfFrame() {
    co_await EndOfFrame();
    UpdateLine();
}

void Underline::UpdateLine() {
    // The old lines go before the checks, so an update that finds the component disabled or
    // without a text leaves none behind.
    DestroyLines();
    if (!Enabled() || !text_) return;
    const TextLayout& layout = text_->Layout();
    const std::vector<bool> marked = CharactersToUnderline(layout);
    for (int index = 0; index < std::ssize(layout.Lines()); ++index) {
        const Rect span = MarkedSpan(layout, index, marked);
        if (!span.Empty()) CreateLine(index, span);
    }
}

std::vector<bool> Underline::CharactersToUnderline(const TextLayout& layout) const {
    // Stays null when links aren't asked for or the object has no such component, and then every
    // visible character is marked.
    const auto* links = listenToHyperlinks ? Owner().Get<LocalizationText_Hyperlink>() : nullptr;
    const auto listed = [&](int position) { return std::ranges::count(links->underlined, position) > 0; };
    std::vector<bool> marked;
    int position = 0;
    for (const TextLayout::Character& character : layout.Characters()) {
        const bool visible = character.Width > 0;
        // The list holds the positions between characters, so a link's own have one on either side.
        marked.push_back(visible && (!links || (listed(position) && listed(position + 1))));
        // Characters without width take no position. With 3, 4 and 5 listed, the visible
        // characters at 3 and 4 are marked, but the one at 5 is not, since 6 is missing.
        if (visible) ++position;
    }
    return marked;
}

void Underline::CreateLine(int index, const Rect& textLine) {
    Object& line = (deferedParent ? *deferedParent : Owner()).AddChild("Underline" + std::to_string(index));
    line.SizeDelta = {textLine.width, textLine.height / 10 * lineWidth};
    const Vec2 local = text_->LayoutOrigin() + Vec2(textLine.Center().x, textLine.y + yOffset);
    // Worked out from the text's own object and set in world space, so the line lies under the
    // text even when deferedParent is elsewhere.
    line.SetWorldPosition({Owner().LocalToWorld() * local, Owner().WorldPosition().z});
    line.Add<LayoutElement>().Ignore = true;
    Image& image = line.Add<Image>();
    image.Picture = lineSprite;
    image.Tint = blueColor ? kBlue : text_->Tint;
    lines.emplace_back(line);
}

void Underline::DestroyLines() {
    // Empties the list before destroying anything, and passes over entries whose object is already
    // gone.
    for (const auto& line : std::exchange(lines, {})) {
        if (!line) continue;
        line->SetActive(false);
        line->Destroy();
    }
}

}  // namespace game
