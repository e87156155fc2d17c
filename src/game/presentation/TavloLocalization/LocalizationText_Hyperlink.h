#pragma once

#include <limits>

#include "engine/ui/Pointer.h"
#include "game/presentation/TavloLocalization/LocalizationText.h"

namespace game {

/// A box that grows around points; it starts out holding nothing.
struct Bounds2D {
    Vec2 min{std::numeric_limits<float>::infinity()};
    Vec2 max{-std::numeric_limits<float>::infinity()};

    void AddPoint(Vec2 point) {
        min = glm::min(min, point);
        max = glm::max(max, point);
    }
    /// The edges are outside.
    bool Inside(Vec2 point) const {
        return point.x > min.x && point.x < max.x && point.y > min.y && point.y < max.y;
    }
};

/// A localized text in which `<url=address>label</url>` shows as a blue label that opens its address when
/// tapped. Malformed markup shows as it is written.
class LocalizationText_Hyperlink : public LocalizationText, public PointerHandler {
public:
    /// A sound's alias; may be empty.
    std::string OnClickSound;

    // These three describe the last layout.

    std::vector<std::string> links;
    /// One for each link, in the object's local units.
    std::vector<Bounds2D> bounds;
    /// For each link the positions from its first character up to and including the one after its last,
    /// counting only characters that have a width.
    std::vector<int> underlined;

    LocalizationText_Hyperlink() { CatchesPointer = true; }

    void OnPointerClick(const PointerData& pointer) override;

protected:
    std::string ShownText() const override;
    void OnRebuilt() override;
};

}  // namespace game
