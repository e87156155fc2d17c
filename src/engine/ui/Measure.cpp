/*
 * Works out the length an object prefers on an axis and writes the one it is given. A wish comes
 * first, then the first enabled source, then the built size, all held within the object's bounds.
 * Reading and writing share `LayoutMemory`, which tells a length written here from one set
 * elsewhere.
 */
#include "engine/ui/Measure.h"

#include "engine/ui/Roles.h"

namespace engine::Measure {
namespace {

float BuiltLength(const Object& object, int axis) {
    LayoutMemory& memory = LayoutMemoryOf(object);
    // A size other than the one `SetLength` last wrote becomes the new built size. Built at 100
    // and laid out at 140, an object still answers 100; set to 80 elsewhere, it answers 80.
    if (memory.given[axis] != object.SizeDelta[axis])
        memory.built[axis] = std::max(object.SizeDelta[axis], 0.f);
    return memory.built[axis];
}

}  // namespace

bool TakesPart(const Object& object) {
    return object.ActiveSelf() && !Wishes(object).Ignore;
}

bool IsFitted(const Object& object, int axis) {
    const ContentSizeFitter* fitter = IfEnabled(RolesOf(object).fitter);
    return fitter && (axis == 0 ? fitter->FitWidth : fitter->FitHeight);
}

const LayoutElement& Wishes(const Object& object) {
    static const LayoutElement none;
    const LayoutElement* element = IfEnabled(RolesOf(object).element);
    return element ? *element : none;
}

LayoutSource* Source(const Object& object) {
    for (const auto& source : RolesOf(object).sources) {
        if (source.component->Enabled()) return source.as;
    }
    return nullptr;
}

float PreferredWidth(const Object& object) {
    if (const auto width = Wishes(object).Width) return Bounded(object, 0, *width);
    LayoutSource* source = Source(object);
    return Bounded(object, 0, source ? source->PreferredWidth() : BuiltLength(object, 0));
}

float PreferredHeight(const Object& object, float width) {
    if (const auto height = Wishes(object).Height) return Bounded(object, 1, *height);
    LayoutSource* source = Source(object);
    return Bounded(object, 1, source ? source->PreferredHeight(width) : BuiltLength(object, 1));
}

float Preferred(const Object& object, int axis) {
    return axis == 0 ? PreferredWidth(object) : PreferredHeight(object, object.Size().x);
}

float Minimum(const Object& object, int axis) {
    LayoutGroup* group = IfEnabled(RolesOf(object).layout);
    float length = group ? group->MinimumLength(axis) : 0;
    const LayoutElement& wishes = Wishes(object);
    // A wish caps the group's need, but `Min` still raises it: need 120, wish 80 and `Min` 90 give
    // 90.
    if (const auto wished = axis == 0 ? wishes.Width : wishes.Height) length = std::min(length, *wished);
    return Bounded(object, axis, length);
}

float Bounded(const Object& object, int axis, float length) {
    const LayoutElement& wishes = Wishes(object);
    // `Min` is applied last, so it wins over a smaller `Max`.
    return std::max(std::min(length, wishes.Max[axis]), wishes.Min[axis]);
}

void SetLength(Object& object, int axis, float length) {
    // Called for its effect: it notes a size set elsewhere before that is overwritten.
    BuiltLength(object, axis);
    const float span = object.AnchorMax[axis] - object.AnchorMin[axis];
    // Anchors that are apart supply part of the length: 150 in a parent of 200 with span 0.5
    // stores 50.
    object.SizeDelta[axis] = span == 0 ? length : length - object.Parent()->Size()[axis] * span;
    LayoutMemoryOf(object).given[axis] = object.SizeDelta[axis];
}

void Place(Object& object, int axis, float inset, float length) {
    // With equal anchors the span is 0, so `SetLength` stores the length unchanged.
    object.AnchorMin[axis] = object.AnchorMax[axis] = anchor::TopLeft[axis];
    SetLength(object, axis, length);
    // Downwards is negative y: inset 10, length 40 and pivot 0.5 give -30.
    object.Position[axis] =
        axis == 0 ? inset + length * object.Pivot.x : -inset - length * (1 - object.Pivot.y);
}

}  // namespace engine::Measure
