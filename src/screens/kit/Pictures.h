#pragma once

#include "engine/ui/Image.h"
#include "screens/Theme.h"

namespace screens {

/// As round as the box's size allows: a pill or a disc.
inline constexpr float kRound = 64;

/// Gives an object a face of one colour with round corners; only their outline when `stroke` is above 0.
Image& Box(Object& object, Color color, float radius = theme::kBoxRadius, float stroke = 0);
/// A child that fills its parent with a colour and stops the pointer.
Image& Cover(Object& parent, std::string name, Color color);
/// A child that shows the art of that name in its own shape, as large as fits in `size`.
Image& Art(Object& parent, const std::string& name, Vec2 size);
/// One of the white icons, tinted.
Image& Icon(Object& parent, const std::string& name, Color tint, float size = theme::kIconSize);
/// A thin line across a column.
Image& Divider(Object& parent);

}  // namespace screens
