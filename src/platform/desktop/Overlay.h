#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Signal.h"
#include "engine/render/Sprite.h"
#include "engine/text/TextLayout.h"

namespace platform {

/// A box of an overlay: its fill, then its picture, then its text, each of which may be missing.
struct OverlayItem {
    /// What the driver finds it by, besides its text.
    std::string Name;
    /// In overlay units from the screen's bottom left.
    engine::Rect Area;
    engine::Color Fill{0, 0, 0, 0};
    float Radius = 0;
    engine::Sprite Picture;
    /// Wrapped to the area and centred in its height.
    std::string Text;
    engine::TextStyle Style{.Size = 22, .RichText = false};
    engine::Color Ink;
    /// In overlay units, what shows of the item; all of it when empty.
    std::optional<engine::Rect> Clip;
    /// Makes the item a button.
    engine::Action OnTap;
};

/// What a stand-in shows above the game, as a phone's system does: a sheet, an ad, a notice. It has its own
/// input and clock and knows nothing of the scenes. `OverlayStack::Show` puts it up.
class Overlay {
public:
    enum class Kind {
        /// Takes all input, and the game is held beneath it as if the app had been left. What is posted to
        /// the
        /// main thread meanwhile reaches the game once it runs again.
        Modal,
        /// The game runs on beneath it and loses only the presses on its buttons. Lies below the modal ones.
        Passive,
    };

    explicit Overlay(Kind kind) : kind_(kind) {}
    virtual ~Overlay() = default;

    /// The shorter side of the screen is 540 overlay units long.
    static float PixelsPerUnit();

    /// How it looks now, back to front, given the screen and its safe area in overlay units.
    virtual std::vector<OverlayItem> Items(const engine::Rect& screen, const engine::Rect& safe) = 0;
    /// Once a step while the window has the focus, after `Age` has moved on.
    virtual void OnUpdate() {}
    /// The back key, for the topmost modal overlay.
    virtual void OnBack() {}

    bool IsModal() const { return kind_ == Kind::Modal; }
    bool IsOpen() const { return open_; }
    /// Seconds for which it has been shown in a window with the focus.
    float Age() const { return age_; }
    void Close() { open_ = false; }

private:
    friend class OverlayStack;

    Kind kind_;
    bool open_ = false;
    float age_ = 0;
};

}  // namespace platform
