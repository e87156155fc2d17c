#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class Object;
}
namespace platform {
class OverlayStack;
}

namespace app {

/// What the player sees at one moment, and where the pointer reaches it. An object is seen when it is
/// active, not faded out, and some of its area lies on the screen and inside the clipping above it. Its area
/// is its rectangle, else its collider or sprite, else that of its children.
class Sight {
public:
    struct Thing {
        /// Empty for an item of an overlay.
        engine::Ref<engine::Object> Object;
        std::string Name;
        /// What it shows, without tags.
        std::string Text;
        /// Screen pixels.
        engine::Rect Area;
        /// Its parent's index among the things; -1 at the top.
        int Parent = -1;
        /// A modal overlay lies above it.
        bool Covered = false;
    };

    explicit Sight(const platform::OverlayStack& overlays);

    /// Parents before their children, and the overlays last.
    const std::vector<Thing>& Things() const { return things_; }
    /// What has `target` as its name or text, those that the pointer reaches first. In "Parent/Child" the
    /// parent may be any ancestor.
    std::vector<const Thing*> Find(std::string_view target) const;
    /// A point, as central as can be, at which a press reaches `thing`.
    std::optional<engine::Vec2> Reach(const Thing& thing) const;
    /// Why a press at `point` would not reach `thing`, in words; empty when it would.
    std::optional<std::string> Obstacle(const Thing& thing, engine::Vec2 point) const;
    /// A line for each thing: name, text, and rectangle from the screen's top left.
    std::string Describe() const;

private:
    std::optional<engine::Rect> Add(engine::Object& object, int parent, engine::Rect clip, float alpha);
    bool Matches(const Thing& thing, std::string_view target) const;

    const platform::OverlayStack& overlays_;
    std::vector<Thing> things_;
};

}  // namespace app
