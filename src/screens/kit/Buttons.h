#pragma once

#include "game/toolkit/ui/TButton.h"
#include "game/toolkit/ui/TButton_Extended.h"
#include "screens/kit/Labels.h"
#include "screens/kit/Pictures.h"

namespace game {
class SwitchPopUp;
}

namespace screens {

/// The colours of a button's face and of what stands on it.
struct ButtonLook {
    Color Face;
    Color Content;
};

namespace look {
/// The one thing to do next.
inline constexpr ButtonLook kPrimary{theme::kGold, theme::kInk};
inline constexpr ButtonLook kSecondary{theme::kSand, theme::kInk};
inline constexpr ButtonLook kGreen{theme::kGreen, theme::kWhite};
/// Straight on a background.
inline constexpr ButtonLook kGlass{theme::kGlass, theme::kWhite};
/// Without a face, on a panel.
inline constexpr ButtonLook kQuiet{theme::kClear, theme::kGreen};
}  // namespace look

/// The parts of a button, for wiring it up. It shrinks under a press, clicks on the release, and fades
/// while `Press` is not interactable.
struct Button {
    Object& Root;
    TButton& Press;
    TButton_Extended& Click;
    LocalizationText* Caption = nullptr;
    Image* Symbol = nullptr;

    /// Takes what `Signal::Add` takes: `OnClick(&popUp, &WinPopUp::PlayClick)`.
    template <class... Listener>
    Button OnClick(Listener... listener) const {
        Click.OnClick.Add(std::move(listener)...);
        return *this;
    }
};

/// Makes a button of any object. A press scales it about its pivot; with `Clock::Real` it gives a short
/// pulse instead, which also plays while game time is stopped.
Button MakeButton(Object& object, Clock clock = Clock::Game);
/// A pill with the translation of `key` and perhaps an icon before it.
Button TextButton(Object& parent, std::string name, const std::string& key, ButtonLook colors,
                  const std::string& icon = {}, Clock clock = Clock::Game);
/// A disc with an icon.
Button IconButton(Object& parent, std::string name, const std::string& icon, ButtonLook colors,
                  float size = theme::kTouchTarget);
/// An icon above a small label, without a face, for a bar.
Button BarButton(Object& parent, std::string name, const std::string& icon, const std::string& key,
                 Color iconTint = theme::kWhite);
/// Like `Object::Place`, but the pivot stays in the middle, about which a button should shrink.
Object& Pin(Object& object, Vec2 at, Vec2 offset);

/// A row with an icon, a label and an on-off switch, all of which takes the press. Game code shows one of
/// `On` and `Off`.
struct Switch {
    Button Control;
    Object& On;
    Object& Off;
};
Switch SwitchRow(Object& parent, std::string name, const std::string& icon, const std::string& key);

struct ChoiceOption {
    /// The option's key in the group, and its object's name.
    std::string Id;
    std::string TextKey;
};
/// One of several, side by side under a caption.
SwitchPopUp& Choice(Object& parent, std::string name, const std::string& captionKey,
                    const std::vector<ChoiceOption>& options);

}  // namespace screens
