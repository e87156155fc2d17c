#pragma once

#include "game/Prelude.h"

namespace screens {

using namespace game;

/// Every colour, size and duration that screens share. Sizes are canvas units: pixels of a 540 by 960
/// window. Every screen is at least that many units wide and high, or 960 by 540 in landscape.
namespace theme {

inline constexpr Vec2 kReference{540, 960};

inline constexpr Color kIvory = Color::Hex(0xFFFDF7);
inline constexpr Color kSand = Color::Hex(0xEDE9DD);
inline constexpr Color kPebble = Color::Hex(0xB4B1A6);
inline constexpr Color kInk = Color::Hex(0x1C2331);
inline constexpr Color kSlate = Color::Hex(0x525C6E);
inline constexpr Color kGreen = Color::Hex(0x15694A);
inline constexpr Color kDeepGreen = Color::Hex(0x0B3826);
inline constexpr Color kGold = Color::Hex(0xF2B441);
inline constexpr Color kRed = Color::Hex(0xC8262E);
inline constexpr Color kWhite{};
inline constexpr Color kClear = kWhite.WithAlpha(0);
/// Bars and buttons that lie on any background and carry white text.
inline constexpr Color kGlass = Color::Hex(0x04100C, 0.55f);
inline constexpr Color kScrim = Color::Hex(0x020A07, 0.62f);
inline constexpr Color kShadow = Color::Hex(0x000000, 0.35f);
inline constexpr float kDisabledAlpha = 0.4f;

/// How a text looks.
struct Type {
    float Size;
    bool Bold;
    Color Tint;

    constexpr Type In(Color tint) const { return {Size, Bold, tint}; }
    constexpr Type Sized(float size) const { return {size, Bold, Tint}; }
};
inline constexpr Type kDisplay{58, true, kIvory};
inline constexpr Type kTitle{32, true, kInk};
inline constexpr Type kHeading{21, true, kInk};
inline constexpr Type kBody{20, false, kInk};
inline constexpr Type kCaption{16, true, kSlate};
inline constexpr Type kBarLabel{14, false, kWhite};
/// The share of its size to which a text may shrink to fit.
inline constexpr float kShrinkLimit = 0.65f;
/// No text is drawn smaller, in the pixels of the 540x960 screen that canvases count in: a best fit stops
/// here.
inline constexpr float kSmallestText = 10;

inline constexpr float kTouchTarget = 48;
inline constexpr float kButtonHeight = 58;
inline constexpr float kChoiceHeight = 56;
inline constexpr float kIconSize = 28;
inline constexpr float kGap = 14;
inline constexpr float kMargin = 14;
inline constexpr float kPanelWidth = 440;
inline constexpr float kPanelPadding = 32;
inline constexpr float kPanelPaddingLandscape = 24;
inline constexpr float kPanelRadius = 28;
inline constexpr float kBoxRadius = 16;

inline constexpr float kPressedScale = 0.94f;
inline constexpr float kPressSeconds = 0.06f;
inline constexpr float kReleaseSeconds = 0.14f;
inline constexpr float kSwitchSeconds = 0.12f;
inline constexpr float kEnterSeconds = 0.22f;
inline constexpr float kExitSeconds = 0.15f;

/// What the display takes of the safe area around the cards; TableBoundaries.json leaves this room free.
namespace table {
inline constexpr float kTopStrip = 52, kBarHeight = 76, kBarMargin = 12;
/// In landscape.
inline constexpr float kSideStrip = 84, kSideBarWidth = 84, kSideBarMargin = 10;
}  // namespace table

/// What the menu's bar takes of the safe area: along the bottom, or in landscape down the right side.
namespace menu {
inline constexpr float kBarThickness = 92, kSideBarThickness = kBarThickness + 20;
/// From the safe area's edge to the far side of the bar.
inline constexpr float kBarReach = kMargin + kBarThickness, kSideBarReach = kMargin + kSideBarThickness;
}  // namespace menu

/// Sorting orders. A scene's canvases are drawn by its camera, the full-screen pop-ups above them by the
/// pop-up camera, and the overlays above both.
namespace order {
inline constexpr int kSceneInterface = 100;
inline constexpr int kPopUpCameraDepth = 10;
inline constexpr int kPopUp = 10;
inline constexpr int kLoadingOverlay = 100;
inline constexpr int kDialogOverlay = 200;
inline constexpr int kToastOverlay = 900;
inline constexpr int kCoinOverlay = 1000;
}  // namespace order

}  // namespace theme
}  // namespace screens
