#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/input/Input.h"
#include "platform/desktop/Overlay.h"

namespace engine {
class DrawList;
}

namespace platform {

/// The overlays that are up: it runs them, draws them and gives them their input.
class OverlayStack {
public:
    /// An item as it lies on the screen.
    struct Placed {
        std::shared_ptr<Overlay> Owner;
        OverlayItem Item;
        engine::Rect Pixels;
        /// A modal overlay lies above it.
        bool Covered;
    };

    /// Keeps `overlay` until it closes. A closed one may be shown again.
    void Show(std::shared_ptr<Overlay> overlay);
    bool HoldsGame() const { return TopModal() != nullptr; }
    /// Back to front.
    std::vector<Placed> Items() const;
    /// The button that a press at a screen position would go to.
    std::optional<Placed> ButtonAt(engine::Vec2 position) const;

    void Advance(float seconds);
    /// Answers whether the event was for an overlay and so is not for the game.
    bool Take(const engine::Input::Event& event);
    void Draw(engine::DrawList& list);

private:
    struct Press {
        std::int64_t pointer;
        Placed button;
    };
    struct ShapedText {
        std::string text;
        engine::TextStyle style;
        float width;
        std::shared_ptr<const engine::TextLayout> layout;
    };

    std::shared_ptr<Overlay> TopModal() const;
    bool TakePointer(const engine::Input::PointerEvent& event);
    void DrawItem(engine::DrawList& list, const Placed& placed);
    std::shared_ptr<const engine::TextLayout> Shape(const OverlayItem& item);

    std::vector<std::shared_ptr<Overlay>> overlays_;
    std::optional<Press> press_;
    // Kept from one drawing to the next, so that an unchanged overlay gives an equal list.
    std::vector<ShapedText> texts_, lastTexts_;
};

}  // namespace platform
