#include "platform/desktop/HouseCards.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>

#include <fmt/format.h>

#include "platform/desktop/DeviceOptions.h"

namespace platform {
namespace {

using namespace engine;

// Ads come from outside, so they do not wear the game's theme.
constexpr Color kNight = Color::Hex(0x141A2B), kDusk = Color::Hex(0x252E4A), kWhite{};
constexpr Color kMist = Color::Hex(0xB9C2DC), kAmber = Color::Hex(0xFFCF5C);

/// In density-independent units.
constexpr float kStripHeight = 60, kStripHeightLandscape = 50;

bool IsLandscape() {
    return Screen::Width() > Screen::Height();
}

/// Pixels to the density-independent unit: the default window, turned as the screen is, just fits it.
float Density() {
    const Vec2 window(DeviceOptions::kDefaultSize);
    const Vec2 share = Screen::Size() / (IsLandscape() ? Vec2(window.y, window.x) : window);
    return std::min(share.x, share.y);
}

/// As shares of the room around the banner.
Vec2 AnchorOf(AdPosition position) {
    constexpr Vec2 kAnchors[] = {{0.5f, 1}, {0.5f, 0}, {0, 1}, {1, 1}, {0, 0}, {1, 0}, {0.5f, 0.5f}};
    return kAnchors[static_cast<int>(position)];
}

Rect Around(Vec2 center, Vec2 size) {
    return Rect::Between(center - size / 2.0f, center + size / 2.0f);
}

OverlayItem Words(std::string_view text, Rect area, float size, bool bold, Color ink) {
    return {.Area = area,
            .Text = std::string(text),
            .Style = {.Size = size, .Bold = bold, .Align = TextAlign::Center, .RichText = false},
            .Ink = ink};
}

/// How wide a line of the text is. Overlays are laid out on every frame, so the answers are kept.
float WidthOf(std::string_view text, float size, bool bold) {
    static std::map<std::tuple<std::string, float, bool>, float> known;
    auto key = std::tuple(std::string(text), size, bold);
    if (const auto found = known.find(key); found != known.end()) return found->second;
    const TextStyle style{.Size = size, .Bold = bold, .RichText = false};
    return known[std::move(key)] = TextLayout::Make(std::string(text), style)->Size().x;
}

/// On one line: a text in another language may take a smaller size than `size`, down to a floor.
OverlayItem Line(std::string_view text, Rect area, float size, bool bold, Color ink) {
    constexpr float kSmallest = 0.7f;
    const float width = WidthOf(text, size, bold);
    return Words(text, area, width > area.width ? size * std::max(area.width / width, kSmallest) : size, bold,
                 ink);
}

/// As wide as its words, centred on `center`.
OverlayItem Pill(std::string_view text, Vec2 center, float height, float size, Color fill, Color ink) {
    const float width = WidthOf(text, size, true) + height;
    OverlayItem pill = Words(text, Around(center, {width, height}), size, true, ink);
    pill.Fill = fill;
    pill.Radius = height / 2;
    return pill;
}

}  // namespace

Vec2 HouseStrip::SizeInPixels() const {
    if (size_.Type == AdSize::Kind::Fixed) return Vec2(size_.Width, size_.Height) * Density();
    const bool low = IsLandscape() || size_.Type == AdSize::Kind::Landscape;
    return {Screen::SafeArea().width, std::floor((low ? kStripHeightLandscape : kStripHeight) * Density())};
}

std::vector<OverlayItem> HouseStrip::Items(const Rect&, const Rect& safe) {
    constexpr float kSide = 16, kGap = 14, kLine = 28;
    const Vec2 size = SizeInPixels() / PixelsPerUnit();
    const Vec2 corner = safe.Min() + (safe.Size() - size) * AnchorOf(position_);
    const Rect area = Rect::Between(corner, corner + size);
    const float unit = Density() / PixelsPerUnit();

    // The mark and the words side by side, in the middle of the strip.
    OverlayItem mark = Pill(words_.Mark, area.Center(), kLine * unit, 15 * unit, kAmber, kNight);
    const float room = area.width - (2 * kSide + kGap) * unit - mark.Area.width;
    const float pitch = std::min(WidthOf(words_.Pitch, 16 * unit, false), room);
    const float left = area.Center().x - (mark.Area.width + kGap * unit + pitch) / 2;
    mark.Area.x = left;
    const Rect words{left + mark.Area.width + kGap * unit, area.Center().y - kLine * unit / 2, pitch,
                     kLine * unit};
    return {{.Name = "AdBanner", .Area = area, .Fill = kNight, .OnTap = [] {}},
            mark,
            Line(words_.Pitch, words, 16 * unit, false, kMist)};
}

bool HouseCard::Rewards() const {
    return format_ == AdFormat::Rewarded || format_ == AdFormat::RewardedInterstitial;
}

std::vector<OverlayItem> HouseCard::Items(const Rect& screen, const Rect& safe) {
    constexpr float kWidth = 360, kBarHeight = 8;
    const auto row = [&](float y, Vec2 size) { return Around(safe.Center() + Vec2(0, y), size); };
    const Rect track = row(-72, {kWidth, kBarHeight});
    const float done = std::max(kBarHeight, kWidth * std::min(Age() / Seconds(), 1.0f));
    // The bar that fills is the whole track's picture cut short, and a round end of a fixed size beyond the
    // cut: a box of a new length each frame would be a new picture each frame, rasterised and kept.
    const float cut = track.x + done - kBarHeight / 2;
    const Rect filled{track.x, track.y - 1, cut - track.x, kBarHeight + 2};
    const Rect end{cut, track.y - 1, kBarHeight / 2 + 1, kBarHeight + 2};
    const int left = static_cast<int>(std::ceil(Seconds() - Age()));

    OverlayItem close = Words("×", Around(safe.Max() - Vec2(44), Vec2(56)), 32, true, kWhite);
    close.Fill = kDusk;
    close.Radius = 28;
    close.Name = "AdClose";
    close.OnTap = [this] { End(false); };
    return {
        {.Name = "AdCard", .Area = screen, .Fill = kNight},
        {.Area = row(0, {kWidth + 80, 310}), .Fill = kDusk, .Radius = 28},
        Pill(words_.Mark, row(102, {}).Center(), 38, 20, kAmber, kNight),
        Line(words_.Formats.at(static_cast<std::size_t>(format_)), row(38, {kWidth + 40, 48}), 32, true,
             kWhite),
        Line(words_.Pitch, row(-10, {kWidth, 32}), 20, false, kMist),
        {.Area = track, .Fill = kNight, .Radius = kBarHeight / 2},
        {.Area = track, .Fill = kAmber, .Radius = kBarHeight / 2, .Clip = filled},
        {.Area = {cut - kBarHeight / 2, track.y, kBarHeight, kBarHeight},
         .Fill = kAmber,
         .Radius = kBarHeight / 2,
         .Clip = end},
        Line(fmt::format(fmt::runtime(Rewards() ? words_.RewardIn : words_.ClosesIn), left),
             row(-108, {kWidth, 28}), 18, true, kMist),
        close,
    };
}

void HouseCard::OnUpdate() {
    if (Age() >= Seconds()) End(Rewards());
}

void HouseCard::End(bool rewarded) {
    if (!IsOpen()) return;
    Close();
    ended_(rewarded);
}

}  // namespace platform
