#include "platform/desktop/HouseCards.h"

#include <algorithm>
#include <cmath>

#include "platform/desktop/DeviceOptions.h"

namespace platform {
namespace {

using namespace engine;

// Ads come from outside, so they do not wear the game's theme.
constexpr Color kNight = Color::Hex(0x141A2B), kDusk = Color::Hex(0x252E4A), kWhite{};
constexpr Color kMist = Color::Hex(0xB9C2DC), kAmber = Color::Hex(0xFFCF5C);

constexpr const char* kMark = "Test ad";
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

const char* TitleOf(AdFormat format) {
    constexpr const char* kTitles[] = {"Banner", "Interstitial", "Rewarded ad", "Rewarded interstitial",
                                       "App-open ad"};
    return kTitles[static_cast<int>(format)];
}

Rect Around(Vec2 center, Vec2 size) {
    return Rect::Between(center - size / 2.0f, center + size / 2.0f);
}

OverlayItem Words(std::string text, Rect area, float size, bool bold, Color ink) {
    return {.Area = area,
            .Text = std::move(text),
            .Style = {.Size = size, .Bold = bold, .Align = TextAlign::Center, .RichText = false},
            .Ink = ink};
}

OverlayItem Pill(std::string text, Rect area, float size, Color fill, Color ink) {
    OverlayItem pill = Words(std::move(text), area, size, true, ink);
    pill.Fill = fill;
    pill.Radius = area.height / 2;
    return pill;
}

}  // namespace

Vec2 HouseStrip::SizeInPixels() const {
    if (size_.Type == AdSize::Kind::Fixed) return Vec2(size_.Width, size_.Height) * Density();
    const bool low = IsLandscape() || size_.Type == AdSize::Kind::Landscape;
    return {Screen::SafeArea().width, std::floor((low ? kStripHeightLandscape : kStripHeight) * Density())};
}

std::vector<OverlayItem> HouseStrip::Items(const Rect&, const Rect& safe) {
    const Vec2 size = SizeInPixels() / PixelsPerUnit();
    const Vec2 corner = safe.Min() + (safe.Size() - size) * AnchorOf(position_);
    const Rect area = Rect::Between(corner, corner + size);
    const float unit = Density() / PixelsPerUnit();
    const auto part = [&](float x, float width) {
        return Around(area.Center() + Vec2(x * unit, 0), Vec2(width, 28) * unit);
    };
    return {{.Name = "AdBanner", .Area = area, .Fill = kNight, .OnTap = [] {}},
            Pill(kMark, part(-104, 88), 15 * unit, kAmber, kNight),
            Words("Nothing is for sale here", part(52, 208), 16 * unit, false, kMist)};
}

bool HouseCard::Rewards() const {
    return format_ == AdFormat::Rewarded || format_ == AdFormat::RewardedInterstitial;
}

std::vector<OverlayItem> HouseCard::Items(const Rect& screen, const Rect& safe) {
    constexpr float kWidth = 360, kBarHeight = 8;
    const auto row = [&](float y, Vec2 size) { return Around(safe.Center() + Vec2(0, y), size); };
    const Rect track = row(-72, {kWidth, kBarHeight});
    const float done = std::max(kBarHeight, kWidth * std::min(Age() / Seconds(), 1.0f));
    const std::string left = std::to_string(static_cast<int>(std::ceil(Seconds() - Age()))) + " s";

    OverlayItem close = Pill("×", Around(safe.Max() - Vec2(44), Vec2(56)), 32, kDusk, kWhite);
    close.Name = "AdClose";
    close.OnTap = [this] { End(false); };
    return {
        {.Name = "AdCard", .Area = screen, .Fill = kNight},
        {.Area = row(0, {kWidth + 80, 310}), .Fill = kDusk, .Radius = 28},
        Pill(kMark, row(102, {124, 38}), 20, kAmber, kNight),
        Words(TitleOf(format_), row(38, {kWidth + 40, 48}), 32, true, kWhite),
        Words("Nothing is for sale here", row(-10, {kWidth, 32}), 20, false, kMist),
        {.Area = track, .Fill = kNight, .Radius = kBarHeight / 2},
        {.Area = {track.x, track.y, done, kBarHeight}, .Fill = kAmber, .Radius = kBarHeight / 2},
        Words((Rewards() ? "Reward in " : "Closes in ") + left, row(-108, {kWidth, 28}), 18, true, kMist),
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
