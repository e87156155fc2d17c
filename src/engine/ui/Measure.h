#pragma once

#include "engine/ui/Layout.h"

/// How groups and fitters read and set an object's size. Axis 0 is x and 1 is y.
namespace engine::Measure {

/// Whether its parent's group, if there is one, sizes and places the object.
bool TakesPart(const Object& object);
/// Whether an enabled fitter on the object asks for its preferred size along the axis.
bool IsFitted(const Object& object, int axis);
/// The object's enabled `LayoutElement`, or one that wishes for nothing.
const LayoutElement& Wishes(const Object& object);
/// The first enabled source on the object, or null.
LayoutSource* Source(const Object& object);

float PreferredWidth(const Object& object);
float PreferredHeight(const Object& object, float width);
/// The preferred height is that for the present width.
float Preferred(const Object& object, int axis);
/// The object's own minimum, or what its group needs for its members if that is more.
float Minimum(const Object& object, int axis);
/// `length` within the object's own bounds.
float Bounded(const Object& object, int axis, float length);

/// Sizes the object about its pivot, and remembers the size that it was built with.
void SetLength(Object& object, int axis, float length);
/// Anchors the object at its parent's left or top edge, `inset` away from it, and sizes it.
void Place(Object& object, int axis, float inset, float length);

}  // namespace engine::Measure
