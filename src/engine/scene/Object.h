#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace engine {

/// Points of a rectangle as fractions of it, for anchors and pivots.
namespace anchor {
inline constexpr Vec2 TopLeft{0, 1}, Top{0.5f, 1}, TopRight{1, 1};
inline constexpr Vec2 Left{0, 0.5f}, Center{0.5f, 0.5f}, Right{1, 0.5f};
inline constexpr Vec2 BottomLeft{0, 0}, Bottom{0.5f, 0}, BottomRight{1, 0};
}  // namespace anchor

/// What the engine's walks of the tree keep about an object from frame to frame. It lives as long as the
/// object, so a walk finds it without a search. For the engine's own use.
class ObjectMemo {
public:
    virtual ~ObjectMemo() = default;
};

/// A node of a scene: a place, a rectangle anchored in its parent's, components and children, which it
/// owns. Objects outside the user interface leave their rectangle empty, so `Position` is simply their
/// place in the parent. y is up, and smaller z is nearer.
class Object final : public Tracked {
public:
    std::string Name;
    std::string Tag;
    int Layer = 0;

    /// The pivot's distance from its anchor, in the parent's units.
    Vec3 Position{0};
    /// Degrees, anticlockwise about the pivot.
    float Rotation = 0;
    Vec2 Scale{1};
    /// Corners of the anchor, as fractions of the parent's rectangle.
    Vec2 AnchorMin = anchor::Center, AnchorMax = anchor::Center;
    /// The local origin, as fractions of the own rectangle.
    Vec2 Pivot = anchor::Center;
    /// What the size exceeds the anchor's by; the size itself when the anchor is a point.
    Vec2 SizeDelta{0};

    // The tree. Every object but a scene's root has a parent.

    /// A new last child. An inactive one can be wired before any of its components wakes.
    Object& AddChild(std::string name, bool active = true);
    Object* Parent() const { return parent_; }
    /// In drawing order. Code that adds, moves or activates children on the way walks `ChildRefs()`.
    const std::vector<std::unique_ptr<Object>>& Children() const { return children_; }
    std::vector<Ref<Object>> ChildRefs() const;
    /// Makes this the last child of `parent`, keeping its local values.
    void SetParent(Object& parent);
    int SiblingIndex() const;
    /// Clamped to the siblings.
    void SetSiblingIndex(int index);
    /// The direct child of that name, or null.
    Object* Child(std::string_view name) const;
    /// The first object of that name at any depth below this one, active or not, or null.
    Object* Descendant(std::string_view name) const;
    /// Whether this is `ancestor` or lies below it.
    bool IsWithin(const Object& ancestor) const;
    /// Grows with every change, in any object, of which objects there are, which children an object has in
    /// which order, which are active of themselves and which components each holds. Equal counts mean the
    /// same tree; places, sizes and the components' own fields do not count.
    static std::uint64_t TreeVersion() { return treeVersion_; }

    // Life.

    bool ActiveSelf() const { return activeSelf_; }
    bool ActiveInHierarchy() const { return activeInHierarchy_; }
    /// Wakes, enables or disables the components below at once, parents first.
    void SetActive(bool active);
    /// Destroys the object and all below it at the end of the frame.
    void Destroy();

    // Components. The queries also accept interfaces that are not components themselves.

    /// On an active object the component wakes before this returns.
    template <class T, class... Args>
    T& Add(Args&&... args) {
        return static_cast<T&>(Adopt(std::make_unique<T>(std::forward<Args>(args)...)));
    }
    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }
    /// Empty until a walk keeps something.
    std::unique_ptr<ObjectMemo>& Memo() const { return memo_; }

    template <class T>
    T* Get() const {
        for (const auto& component : components_) {
            if (auto* match = dynamic_cast<T*>(component.get())) return match;
        }
        return nullptr;
    }
    template <class T>
    T& GetOrAdd() {
        T* existing = Get<T>();
        return existing ? *existing : Add<T>();
    }
    template <class T>
    std::vector<T*> GetAll() const {
        std::vector<T*> matches;
        for (const auto& component : components_) {
            if (auto* match = dynamic_cast<T*>(component.get())) matches.push_back(match);
        }
        return matches;
    }
    /// Searches this object and then upwards.
    template <class T>
    T* GetInParents() const {
        T* match = Get<T>();
        return match || !parent_ ? match : parent_->GetInParents<T>();
    }
    /// Searches this object and then depth first, leaving out switched-off children unless asked.
    template <class T>
    T* GetInChildren(bool includeInactive = false) const {
        if (T* match = Get<T>()) return match;
        for (const auto& child : children_) {
            if (!includeInactive && !child->activeSelf_) continue;
            if (T* match = child->GetInChildren<T>(includeInactive)) return match;
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetAllInChildren(bool includeInactive = false) const {
        std::vector<T*> matches = GetAll<T>();
        for (const auto& child : children_) {
            if (!includeInactive && !child->activeSelf_) continue;
            for (T* match : child->GetAllInChildren<T>(includeInactive)) matches.push_back(match);
        }
        return matches;
    }

    // Geometry. The forms that take the parent's rectangle serve walks down the tree.

    Vec2 Size() const { return LocalRect().Size(); }
    void SetSize(Vec2 size);
    /// The rectangle around the pivot, in own units.
    Rect LocalRect() const { return LocalRect(ParentRect()); }
    Rect LocalRect(const Rect& parentRect) const;
    Affine LocalToParent(const Rect& parentRect) const;
    Affine LocalToWorld() const;
    /// The pivot in the world. Under an overlay canvas the world is the screen, in pixels.
    Vec3 WorldPosition() const;
    void SetWorldPosition(Vec3 position);
    Rect WorldRect() const { return LocalToWorld().Bounds(LocalRect()); }
    /// The distances of the rectangle's corners from the anchor's.
    Vec2 OffsetMin() const { return Vec2(Position) - SizeDelta * Pivot; }
    Vec2 OffsetMax() const { return OffsetMin() + SizeDelta; }
    void SetOffsets(Vec2 min, Vec2 max);

    /// Gives the rectangle a fixed size and puts its point `at` on the parent's, `offset` away.
    Object& Place(Vec2 at, Vec2 offset, Vec2 size);
    /// Fills the parent but for `insets`.
    Object& Stretch(Insets insets = {});

private:
    friend class Hooks;
    friend class Scenes;

    Object(std::string name, bool active) : Name(std::move(name)), activeSelf_(active) {}
    Component& Adopt(std::unique_ptr<Component> component);
    Rect ParentRect() const { return parent_ ? parent_->LocalRect() : Rect{}; }
    Vec2 AnchorPoint(const Rect& parentRect) const;
    std::unique_ptr<Object> Detach();
    void RefreshActivity();
    void PropagateActivity(std::vector<Ref<Component>>& affected);
    void RemoveNow(Component& component);
    void DestroyNow();
    void ExpireTree();

    static inline std::uint64_t treeVersion_ = 0;

    Object* parent_ = nullptr;
    std::vector<std::unique_ptr<Component>> components_;
    std::vector<std::unique_ptr<Object>> children_;
    mutable std::unique_ptr<ObjectMemo> memo_;
    bool activeSelf_;
    bool activeInHierarchy_ = false;
    bool dying_ = false;
};

}  // namespace engine
