#pragma once

#include <memory>
#include <optional>
#include <variant>
#include <vector>

#include "engine/render/Mesh.h"
#include "engine/render/Sprite.h"

namespace engine {

class TextLayout;

/// What to draw, back to front. Two frames that look alike have equal lists.
class DrawList {
public:
    /// Where and how the next things are drawn.
    struct State {
        /// From local units to screen pixels.
        Affine ToScreen;
        /// Multiplies every tint's alpha.
        float Alpha = 1;
        /// Screen pixels.
        std::optional<Rect> Clip;

        bool operator==(const State&) const = default;
    };
    State Current;

    /// Stretches `sprite` over `area`; an empty sprite fills it with the tint.
    void AddSprite(const Sprite& sprite, const Rect& area, Color tint);
    /// The same, keeping the sprite's border at its own size, or less where `area` is too small for it.
    void AddSliced(const Sprite& sprite, const Rect& area, Color tint);
    /// `spriteSize` is the local size at which the whole sprite would appear; it decides the sharpness.
    void AddMesh(Mesh mesh, const Sprite& sprite = {}, Vec2 spriteSize = {0, 0});
    /// An empty mesh to fill and add, which keeps the room of a small one that the list held before it was
    /// last cleared: for what makes new meshes in every frame, like confetti.
    Mesh SpareMesh();
    /// Puts the layout's top left corner at `topLeft`. Characters without a colour tag take `tint`.
    void AddText(std::shared_ptr<const TextLayout> layout, Vec2 topLeft, Color tint, Color outline = {},
                 float outlineWidth = 0);
    /// Draws nothing, but has `sprite` rasterised ahead, off the main thread, at the size at which `area`
    /// would show it: for what is about to appear there, like the next page of a book.
    void AddUpcoming(const Sprite& sprite, const Rect& area);
    /// Draws `contents`, whose states count from the units of the current one, as one thing: while only
    /// where it lies changes from frame to frame, as when it turns, it is painted once into a picture of its
    /// own, which each frame places. Its items are clipped only as the group is. A group `onWholePixels`,
    /// which must not turn, lies on the whole pixel nearest to where it is, so that it is laid pixel for
    /// pixel: its items then keep their places among one another, to the pixel, wherever it lies.
    void AddGroup(DrawList contents, bool onWholePixels = false);

    struct SpriteItem {
        Sprite Picture;
        Rect Area;
        Color Tint;
        bool Sliced = false;

        bool operator==(const SpriteItem&) const = default;
    };
    struct MeshItem {
        Mesh Shape;
        Sprite Picture;
        Vec2 SpriteSize;

        bool operator==(const MeshItem&) const = default;
    };
    struct TextItem {
        std::shared_ptr<const TextLayout> Layout;
        Vec2 TopLeft;
        Color Tint, Outline;
        float OutlineWidth;

        bool operator==(const TextItem&) const = default;
    };
    struct UpcomingItem {
        Sprite Picture;
        Rect Area;

        bool operator==(const UpcomingItem&) const = default;
    };
    struct GroupItem {
        std::shared_ptr<const DrawList> Contents;
        bool OnWholePixels = false;

        /// Compares what the groups hold.
        bool operator==(const GroupItem& other) const;
    };
    struct Item {
        State Where;
        std::variant<SpriteItem, MeshItem, TextItem, UpcomingItem, GroupItem> What;

        bool operator==(const Item&) const = default;
    };

    /// What is transparent or wholly clipped is never added.
    const std::vector<Item>& Items() const { return items_; }
    void Clear();
    bool operator==(const DrawList& other) const { return items_ == other.items_; }

private:
    bool Shows(float alpha) const;

    std::vector<Item> items_;
    std::vector<Mesh> spareMeshes_;
};

}  // namespace engine
