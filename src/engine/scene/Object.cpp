/*
 * Maintains the tree of objects, their activity and destruction, and computes their geometry on
 * demand. Changes of activity pass through `RefreshActivity`, which settles the flags of the whole
 * subtree before components react. Changes of structure raise the shared `treeVersion_`.
 * Rectangles and transforms are not stored: they are derived from anchors, pivot and offsets by
 * climbing through the parents.
 */
#include "engine/scene/Object.h"

#include <algorithm>
#include <stdexcept>

#include "engine/scene/Hooks.h"

namespace engine {

Object& Object::AddChild(std::string name, bool active) {
    ++treeVersion_;
    Object& child = *children_.emplace_back(new Object(std::move(name), active));
    child.parent_ = this;
    // Set directly, as a new child has no components whose hooks would have to run.
    child.activeInHierarchy_ = active && activeInHierarchy_;
    return child;
}

std::vector<Ref<Object>> Object::ChildRefs() const {
    std::vector<Ref<Object>> refs;
    for (const auto& child : children_) refs.emplace_back(*child);
    return refs;
}

void Object::SetParent(Object& parent) {
    // A root has no list to be taken from, and moving an object below itself would close the tree
    // into a loop.
    if (!parent_ || parent.IsWithin(*this)) {
        throw std::logic_error("'" + Name + "' cannot become a child of '" + parent.Name + "'");
    }
    // `Detach` finds the old list through `parent_`, so `parent_` may change only afterwards.
    parent.children_.push_back(Detach());
    parent_ = &parent;
    ++treeVersion_;
    RefreshActivity();
}

// Leaves `parent_` pointing at the old parent, on which `SetSiblingIndex` relies. The caller
// receives the ownership: dropping the result destroys the object.
std::unique_ptr<Object> Object::Detach() {
    ++treeVersion_;
    const auto place = parent_->children_.begin() + SiblingIndex();
    std::unique_ptr<Object> self = std::move(*place);
    parent_->children_.erase(place);
    return self;
}

int Object::SiblingIndex() const {
    if (!parent_) return 0;
    const auto& siblings = parent_->children_;
    return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<Object>::get) -
                            siblings.begin());
}

void Object::SetSiblingIndex(int index) {
    if (!parent_) return;
    std::unique_ptr<Object> self = Detach();
    auto& siblings = parent_->children_;
    // The index counts in the list without this object: of A, B, C, moving A to 1 gives B, A, C,
    // and 9 is clamped to 2, giving B, C, A.
    siblings.insert(siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size())),
                    std::move(self));
    ++treeVersion_;
}

Object* Object::Child(std::string_view name) const {
    const auto found =
        std::ranges::find_if(children_, [&](const auto& child) { return child->Name == name; });
    return found == children_.end() ? nullptr : found->get();
}

Object* Object::Descendant(std::string_view name) const {
    for (const auto& child : children_) {
        if (child->Name == name) return child.get();
        if (Object* found = child->Descendant(name)) return found;
    }
    return nullptr;
}

bool Object::IsWithin(const Object& ancestor) const {
    return this == &ancestor || (parent_ && parent_->IsWithin(ancestor));
}

void Object::SetActive(bool active) {
    if (active != activeSelf_) ++treeVersion_;
    activeSelf_ = active;
    RefreshActivity();
}

void Object::RefreshActivity() {
    // All flags change before any hook runs, so a hook finds the tree in its new state.
    std::vector<Ref<Component>> affected;
    PropagateActivity(affected);
    if (activeInHierarchy_) {
        for (const auto& component : affected) component->OnActivating();
    }
    // `Refresh` reads the flags afresh, so if one hook deactivates the object again, the
    // components still to come are not woken.
    for (const auto& component : affected) {
        if (component) component->Refresh();
    }
}

void Object::PropagateActivity(std::vector<Ref<Component>>& affected) {
    const bool active = activeSelf_ && !dying_ && (!parent_ || parent_->activeInHierarchy_);
    // An unchanged object ends the descent, since activity reaches its children only through this
    // flag. A child switched off by itself thus stays untouched when its parent wakes.
    if (active == std::exchange(activeInHierarchy_, active)) return;
    for (const auto& component : components_) affected.emplace_back(*component);
    for (const auto& child : children_) child->PropagateActivity(affected);
}

void Object::Destroy() {
    if (!parent_) throw std::logic_error("The root of the scenes cannot be destroyed");
    Hooks::Doom(*this);
}

void Object::DestroyNow() {
    // Holds the object inactive whatever the hooks do. All `OnDisable` calls that follow from this
    // come before the first `OnDestroy`.
    dying_ = true;
    RefreshActivity();
    for (Component* component : GetAllInChildren<Component>(true)) component->Retire();
    // The whole tree expires after its hooks and before any of it is freed. The last step frees
    // this object, so nothing may follow it.
    ExpireTree();
    Detach().reset();
}

void Object::ExpireTree() {
    Expire();
    for (const auto& component : components_) component->Expire();
    for (const auto& child : children_) child->ExpireTree();
}

Component& Object::Adopt(std::unique_ptr<Component> component) {
    ++treeVersion_;
    Component& adopted = *components_.emplace_back(std::move(component));
    // `Refresh` reads the owner and may run hooks that call `Owner()`, so this comes first.
    adopted.owner_ = this;
    adopted.Refresh();
    return adopted;
}

void Object::RemoveNow(Component& component) {
    component.Retire();
    component.Expire();
    std::erase_if(components_, [&](const auto& owned) { return owned.get() == &component; });
    ++treeVersion_;
}

void Object::SetSize(Vec2 size) {
    // The inverse of the size in `LocalRect`: in a parent 200 wide, with anchors from 0 to 1, a
    // width of 150 is stored as -50.
    SizeDelta = size - ParentRect().Size() * (AnchorMax - AnchorMin);
}

Rect Object::LocalRect(const Rect& parentRect) const {
    const Vec2 size = parentRect.Size() * (AnchorMax - AnchorMin) + SizeDelta;
    // The pivot is the origin: a width of 100 with a pivot of 0.25 runs from -25 to 75.
    return {-Pivot.x * size.x, -Pivot.y * size.y, size.x, size.y};
}

Vec2 Object::AnchorPoint(const Rect& parentRect) const {
    // The pivot also picks the point within the anchor: from 0.2 to 0.6, a pivot of 0.5 gives 0.4
    // of the parent's width.
    return parentRect.Min() + parentRect.Size() * (AnchorMin + (AnchorMax - AnchorMin) * Pivot);
}

Affine Object::LocalToParent(const Rect& parentRect) const {
    return Affine::From(AnchorPoint(parentRect) + Vec2(Position), Rotation, Scale);
}

// Each level also asks for its parent's rectangle, which climbs to the root again, so the cost
// grows with the square of the depth.
Affine Object::LocalToWorld() const {
    const Affine local = LocalToParent(ParentRect());
    return parent_ ? parent_->LocalToWorld() * local : local;
}

Vec3 Object::WorldPosition() const {
    float depth = 0;
    // Depth is a plain sum; rotation and scale do not touch it.
    for (const Object* object = this; object; object = object->parent_) depth += object->Position.z;
    return {LocalToWorld().origin, depth};
}

void Object::SetWorldPosition(Vec3 position) {
    if (!parent_) return;
    const Vec2 local = parent_->LocalToWorld().Inverse() * Vec2(position);
    // Undoes `WorldPosition` for both parts: a depth of 5 under a parent at 3 is stored as 2.
    Position = {local - AnchorPoint(ParentRect()), position.z - parent_->WorldPosition().z};
}

void Object::SetOffsets(Vec2 min, Vec2 max) {
    SizeDelta = max - min;
    // Offsets of 10 and -10 make a `SizeDelta` of -20 and, with a pivot of 0.5, a position of 0.
    Position = {min + SizeDelta * Pivot, Position.z};
}

Object& Object::Place(Vec2 at, Vec2 offset, Vec2 size) {
    // The anchor becomes a point, so `SizeDelta` is the size itself.
    AnchorMin = AnchorMax = Pivot = at;
    Position = {offset, Position.z};
    SizeDelta = size;
    return *this;
}

Object& Object::Stretch(Insets insets) {
    AnchorMin = anchor::BottomLeft;
    AnchorMax = anchor::TopRight;
    // Offsets grow rightwards and upwards, so the right and top insets are negated to point
    // inwards.
    SetOffsets({insets.left, insets.bottom}, {-insets.right, -insets.top});
    return *this;
}

}  // namespace engine
