/*
 * Keeps the shown overlays in one list, back to front, with the passive ones before the modal
 * ones. Drawing and hit testing both ask the open overlays for their items afresh through `Items`,
 * so a press is tested against the overlays' present state. A press on a button is remembered
 * until its pointer is released, and drawing shades that button meanwhile. Closing an overlay
 * merely clears its flag: it is skipped from then on, and the next `Advance` removes it.
 */
#include "platform/desktop/OverlayStack.h"

#include <ranges>

#include "engine/core/Log.h"
#include "engine/input/Screen.h"
#include "engine/render/DrawList.h"

namespace platform {
namespace {

using engine::Rect;
using engine::Input::PointerEvent;

// Applied to the fill and the picture of the button being held, while its text keeps its ink. A
// colour channel of 0.5 becomes 0.4, and alpha is unchanged.
constexpr engine::Color kPressedShade{0.8f, 0.8f, 0.8f, 1};

Rect Scaled(const Rect& rect, float factor) {
    return Rect::Between(rect.Min() * factor, rect.Max() * factor);
}

// Items are built anew for each query, so a button is recognised by its owner and name rather than
// by address. Its text is left out, so a label may change during a press. Buttons of one overlay
// need different names to be told apart.
bool SameButton(const OverlayStack::Placed& a, const OverlayStack::Placed& b) {
    return a.Owner == b.Owner && a.Item.OnTap && b.Item.OnTap && a.Item.Name == b.Item.Name;
}

}  // namespace

void OverlayStack::Show(std::shared_ptr<Overlay> overlay) {
    // An overlay that is shown again moves to its new place instead of standing in the list twice.
    // This comes before `place` is computed, since erasing invalidates iterators.
    std::erase(overlays_, overlay);
    overlay->open_ = true;
    overlay->age_ = 0;
    // A passive overlay goes in front of the first modal one in the list, thus above the other
    // passive ones: showing P2 over [P1, M1] gives [P1, P2, M1].
    const auto place =
        overlay->IsModal() ? overlays_.end() : std::ranges::find_if(overlays_, &Overlay::IsModal);
    overlays_.insert(place, std::move(overlay));
}

std::shared_ptr<Overlay> OverlayStack::TopModal() const {
    for (const auto& overlay : overlays_ | std::views::reverse) {
        // A closed overlay may still be in the list until the next `Advance`, so being open is
        // checked here too.
        if (overlay->IsOpen() && overlay->IsModal()) return overlay;
    }
    return nullptr;
}

std::vector<OverlayStack::Placed> OverlayStack::Items() const {
    const float scale = Overlay::PixelsPerUnit();
    const Rect screen = Rect::Between({0, 0}, engine::Screen::Size() / scale);
    const Rect safe = Scaled(engine::Screen::SafeArea(), 1 / scale);
    const auto modal = TopModal();
    std::vector<Placed> placed;
    for (const auto& overlay : overlays_) {
        if (!overlay->IsOpen()) continue;
        for (const OverlayItem& item : overlay->Items(screen, safe)) {
            // While a modal overlay is up, everything but its own items counts as covered, lower
            // modal overlays included.
            placed.push_back({overlay, item, Scaled(item.Area, scale), modal && overlay != modal});
        }
    }
    return placed;
}

std::optional<OverlayStack::Placed> OverlayStack::ButtonAt(engine::Vec2 position) const {
    std::optional<Placed> topmost;
    for (Placed& placed : Items()) {
        // The items come back to front, so the last match is the topmost button. Items without an
        // `OnTap` are passed over and do not shield a button beneath them.
        if (placed.Item.OnTap && !placed.Covered && placed.Pixels.Contains(position))
            topmost = std::move(placed);
    }
    return topmost;
}

void OverlayStack::Advance(float seconds) {
    std::erase_if(overlays_, [](const auto& overlay) { return !overlay->IsOpen(); });
    // Walks a copy, because `OnUpdate` may show another overlay and so change the list. An overlay
    // that is closed by an earlier one in the same round is no longer updated.
    for (const auto& overlay : std::vector(overlays_)) {
        overlay->age_ += seconds;
        if (overlay->IsOpen()) engine::Log::Guard([&] { overlay->OnUpdate(); });
    }
}

bool OverlayStack::Take(const engine::Input::Event& event) {
    if (std::holds_alternative<engine::Input::CancelEvent>(event)) {
        // Forgets the press without a tap, and lets the game have the event as well.
        press_.reset();
        return false;
    }
    // Looked up before the event is handled, so the press that closes the last modal overlay is
    // still kept from the game.
    const auto modal = TopModal();
    if (const auto* pointer = std::get_if<PointerEvent>(&event)) return TakePointer(*pointer) || modal;
    const auto* key = std::get_if<engine::Key>(&event);
    if (modal && key && *key == engine::Key::Back) engine::Log::Guard([&] { modal->OnBack(); });
    return modal != nullptr;
}

bool OverlayStack::TakePointer(const PointerEvent& event) {
    if (event.What == PointerEvent::Kind::Down) {
        const auto button = ButtonAt(event.Position);
        // One press is held at a time; a second finger that lands on a button takes the place of
        // the first.
        if (button) press_ = Press{event.Id, *button};
        return button.has_value();
    }
    if (!press_ || press_->pointer != event.Id) return false;
    if (event.What == PointerEvent::Kind::Up) {
        // The press is cleared before the tap runs, so whatever `OnTap` does finds no press under
        // way.
        const Placed pressed = std::exchange(press_, std::nullopt)->button;
        const auto button = ButtonAt(event.Position);
        // A tap counts if the pointer is released over the button it went down on; sliding off
        // cancels it. The action comes from the button as it is now, and the local copy keeps its
        // owner alive while it runs.
        if (button && SameButton(*button, pressed)) engine::Log::Guard(button->Item.OnTap);
    }
    return true;
}

void OverlayStack::Draw(engine::DrawList& list) {
    // Layouts last from one drawing to the next: one that this drawing does not ask for again is
    // gone after the following one.
    lastTexts_ = std::exchange(texts_, {});
    list.Current = {.ToScreen = engine::Affine::From({0, 0}, 0, engine::Vec2(Overlay::PixelsPerUnit()))};
    for (const Placed& placed : Items()) DrawItem(list, placed);
}

void OverlayStack::DrawItem(engine::DrawList& list, const Placed& placed) {
    const OverlayItem& item = placed.Item;
    const engine::Color shade =
        press_ && SameButton(press_->button, placed) ? kPressedShade : engine::Color{};
    // Put back at the end, so that the clip of one item does not cut the next.
    const auto whole = list.Current.Clip;
    if (item.Clip) {
        const engine::Rect clip = list.Current.ToScreen.Bounds(*item.Clip);
        list.Current.Clip = whole ? whole->Intersection(clip) : clip;
    }
    if (item.Fill.a > 0 && item.Radius > 0) {
        list.AddSliced(engine::Sprite::RoundedBox(item.Radius), item.Area, item.Fill * shade);
    } else if (item.Fill.a > 0) {
        list.AddSprite({}, item.Area, item.Fill * shade);
    }
    if (item.Picture) list.AddSprite(item.Picture, item.Area, shade);
    if (!item.Text.empty()) {
        const auto layout = Shape(item);
        // The y axis points up, so half the text's height is added to reach its top edge: an area
        // from 100 to 160 has its centre at 130, and text 20 high starts at 140.
        list.AddText(layout, {item.Area.x, item.Area.Center().y + layout->Size().y / 2}, item.Ink);
    }
    list.Current.Clip = whole;
}

std::shared_ptr<const engine::TextLayout> OverlayStack::Shape(const OverlayItem& item) {
    // Text, style and width are all that `TextLayout::Make` is given here, so a match on the three
    // can stand in for a new layout.
    const auto known = std::ranges::find_if(lastTexts_, [&](const ShapedText& shaped) {
        return shaped.text == item.Text && shaped.style == item.Style && shaped.width == item.Area.width;
    });
    auto layout = known != lastTexts_.end()
                      ? known->layout
                      : engine::TextLayout::Make(item.Text, item.Style, item.Area.width);
    texts_.push_back({item.Text, item.Style, item.Area.width, layout});
    return layout;
}

}  // namespace platform
