/*
 * Records drawing calls as items, each with a copy of `Current` as it stands, so callers set
 * `Current` before adding. Every adding method first drops what `Shows` finds invisible. `Clear`
 * empties the list but keeps small mesh buffers, which `SpareMesh` hands out again.
 */
#include "engine/render/DrawList.h"

namespace engine {

void DrawList::AddSprite(const Sprite& sprite, const Rect& area, Color tint) {
    if (Shows(tint.a) && !area.Empty()) items_.push_back({Current, SpriteItem{sprite, area, tint}});
}

void DrawList::AddSliced(const Sprite& sprite, const Rect& area, Color tint) {
    const bool sliced = sprite.Border() != Insets{};
    if (Shows(tint.a) && !area.Empty()) items_.push_back({Current, SpriteItem{sprite, area, tint, sliced}});
}

void DrawList::AddMesh(Mesh mesh, const Sprite& sprite, Vec2 spriteSize) {
    // Vertex tints are not looked at, so only the state's alpha and clip count here.
    if (!Shows(1) || mesh.Indices.empty()) return;
    if (spriteSize.x <= 0 || spriteSize.y <= 0) spriteSize = sprite.Size();
    items_.push_back({Current, MeshItem{std::move(mesh), sprite, spriteSize}});
}

void DrawList::AddText(std::shared_ptr<const TextLayout> layout, Vec2 topLeft, Color tint, Color outline,
                       float outlineWidth) {
    if (!layout || !Shows(tint.a)) return;
    items_.push_back({Current, TextItem{std::move(layout), topLeft, tint, outline, outlineWidth}});
}

void DrawList::AddUpcoming(const Sprite& sprite, const Rect& area) {
    if (sprite && Shows(1) && !area.Empty()) items_.push_back({Current, UpcomingItem{sprite, area}});
}

void DrawList::AddGroup(DrawList contents, bool onWholePixels) {
    if (!Shows(1) || contents.items_.empty()) return;
    items_.push_back(
        {Current, GroupItem{std::make_shared<const DrawList>(std::move(contents)), onWholePixels}});
}

bool DrawList::GroupItem::operator==(const GroupItem& other) const {
    // One shared pointer settles it at once; otherwise the lists are compared in depth, so a group
    // built anew with like contents still compares equal.
    return OnWholePixels == other.OnWholePixels &&
           (Contents == other.Contents || (Contents && other.Contents && *Contents == *other.Contents));
}

Mesh DrawList::SpareMesh() {
    if (spareMeshes_.empty()) return {};
    Mesh mesh = std::move(spareMeshes_.back());
    spareMeshes_.pop_back();
    return mesh;
}

void DrawList::Clear() {
    // Only small meshes are kept, and only so many as a frame might make, so that little is held for this.
    constexpr std::size_t kMostSpareMeshes = 256, kMostSpareVertices = 16;
    Current = {};
    for (Item& item : items_) {
        auto* mesh = std::get_if<MeshItem>(&item.What);
        if (!mesh || spareMeshes_.size() >= kMostSpareMeshes ||
            mesh->Shape.Vertices.capacity() > kMostSpareVertices) {
            continue;
        }
        // Clearing keeps the vectors' capacity, which is the room passed on.
        mesh->Shape.Vertices.clear();
        mesh->Shape.Indices.clear();
        spareMeshes_.push_back(std::move(mesh->Shape));
    }
    items_.clear();
}

bool DrawList::Shows(float alpha) const {
    // Less than half a step of 255 is dropped: tint 0.1 under state alpha 0.01 gives 0.255 and
    // goes, under 0.02 it gives 0.51 and stays.
    return alpha * Current.Alpha * 255 >= 0.5f && !(Current.Clip && Current.Clip->Empty());
}

}  // namespace engine
