/*
 * Lays out a modal purchase sheet as a list of overlay items, computed afresh from `Age()` on each
 * call, so the slide-in keeps no state of its own. Button taps and the back action all meet in
 * `End`, which closes the sheet and then calls the chosen callback.
 */
#include "platform/desktop/StoreSheet.h"

#include <algorithm>

namespace platform {
namespace {

using namespace engine;

// The sheet belongs to the system, so it does not wear the game's theme.
constexpr Color kScrim = Color::Hex(0x000000, 0.55f);
constexpr Color kPaper = Color::Hex(0xFFFFFF);
constexpr Color kInk = Color::Hex(0x1F2430);
constexpr Color kMuted = Color::Hex(0x5A6272);
constexpr Color kBlue = Color::Hex(0x2457C5);
constexpr Color kPaleBlue = Color::Hex(0xE8EEFB);

constexpr Vec2 kSize{516, 304};
constexpr float kLift = 12;
constexpr float kPadding = 26;
constexpr float kSlideSeconds = 0.2f;

TextStyle Lettering(float size, bool bold, TextAlign align = TextAlign::Center) {
    return {.Size = size, .Bold = bold, .Align = align, .RichText = false};
}

}  // namespace

std::vector<OverlayItem> StoreSheet::Items(const Rect& screen, const Rect& safe) {
    // Falls from 1 to 0 during the slide. At an age of 0.1 s it is 0.5, and its square leaves the
    // sheet 0.25 * 304 = 76 units below its place, so it slows down as it arrives.
    const float away = 1 - std::min(Age() / kSlideSeconds, 1.0f);
    const Vec2 corner{safe.Center().x - kSize.x / 2, safe.y + kLift - away * away * kSize.y};
    // A strip `top` below the sheet's upper edge, between two shares of its inner width.
    const auto strip = [&](float top, float height, float from = 0, float to = 1) {
        // Here y grows upwards, so `top` is taken off the height. The inner width is 516 - 2 * 26
        // = 464, which makes a strip from 0 to 0.48 about 223 units wide.
        const Vec2 origin = corner + Vec2(kPadding, kSize.y - top);
        const float width = kSize.x - 2 * kPadding;
        return Rect::Between(origin + Vec2(from * width, -height), origin + Vec2(to * width, 0));
    };
    const auto text = [](std::string name, Rect area, std::string content, TextStyle style, Color ink) {
        return OverlayItem{.Name = name, .Area = area, .Text = content, .Style = style, .Ink = ink};
    };
    const auto button = [&](std::string name, Rect area, std::string caption, bool main, Action answer) {
        OverlayItem item = text(name, area, caption, Lettering(21, true), main ? kPaper : kBlue);
        item.Fill = main ? kBlue : kPaleBlue;
        item.Radius = area.Size().y / 2;
        // The tap keeps `this` and its own copy of the callback, so the sheet must outlive the
        // items it hands out.
        item.OnTap = [this, answer] { End(answer); };
        return item;
    };

    std::vector<OverlayItem> items = {
        {.Area = screen, .Fill = kScrim.WithAlpha(kScrim.a * (1 - away))},
        {.Name = "StoreSheet", .Area = Rect::Between(corner, corner + kSize), .Fill = kPaper, .Radius = 24},
        text("StoreName", strip(20, 28), "Sandbox store", Lettering(17, true, TextAlign::Left), kMuted),
        text("StoreTitle", strip(52, 68, 0, 0.66f), Title, Lettering(23, true, TextAlign::Left), kInk),
        text("StorePrice", strip(52, 68, 0.66f, 1), Price, Lettering(23, true, TextAlign::Right), kInk),
        text("StoreMessage", strip(128, 68), Message + "\nNothing is charged.",
             Lettering(19, false, TextAlign::Left), kMuted),
    };
    if (OnBuy) {
        items.push_back(button("StoreCancel", strip(220, 58, 0, 0.48f), "Cancel", false, OnDismiss));
        items.push_back(button("StoreBuy", strip(220, 58, 0.52f, 1), "Buy", true, OnBuy));
    } else {
        // The only button keeps the name `StoreCancel` and the `OnDismiss` answer, but takes the
        // full width and the main colours.
        items.push_back(button("StoreCancel", strip(220, 58), "OK", true, OnDismiss));
    }
    return items;
}

void StoreSheet::End(const Action& answer) {
    // A second tap or back press after the sheet has closed gives no second answer.
    if (!IsOpen()) return;
    Close();
    Call(answer);
}

}  // namespace platform
