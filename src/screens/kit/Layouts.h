#pragma once

#include "engine/ui/Canvas.h"
#include "engine/ui/Layout.h"
#include "screens/Theme.h"

namespace engine {
class ScrollView;
}

namespace screens {

/// Makes `root` a canvas in the theme's units.
Canvas& MakeCanvas(Object& root, CanvasMode mode, int sortingOrder);
/// The child of a canvas that stays clear of notches. What was added before it lies behind it.
Object& SafeArea(Object& canvas);

/// Children from top to bottom, each as wide as the column.
Object& Column(Object& parent, std::string name, float spacing = theme::kGap, Insets padding = {});
/// Children from left to right at their own sizes, centred.
Object& Row(Object& parent, std::string name, float spacing = theme::kGap, Insets padding = {});
/// Children from left to right that share the width equally.
Object& EvenRow(Object& parent, std::string name, float spacing = theme::kGap, Insets padding = {});
/// A column in portrait and an even row in landscape.
Object& TurningColumn(Object& parent, std::string name, float spacing = theme::kGap);

/// Fixes what an object asks of its row or column; an empty side is still measured.
Object& Sized(Object& object, std::optional<float> width, std::optional<float> height);
/// Lets an object take the room that is left along its row or column.
Object& Flexible(Object& object);
/// Takes an object out of its parent's layout, to be placed by its anchors.
Object& Floating(Object& object);
/// Empty room of a fixed length.
Object& Gap(Object& parent, float length);

/// A clipped view whose `Content` is a column that scrolls when it is higher than the view.
ScrollView& ScrollColumn(Object& parent, std::string name, float spacing = theme::kGap, Insets padding = {});

/// Calls `arrange` when `object` is activated and whenever the screen's shape turns. It may capture by
/// reference the objects of the same scene or template.
void OnShape(Object& object, std::function<void(bool landscape)> arrange);
/// Scales an object down, never up, so that it stays `margin` inside its parent.
void ShrinkToFit(Object& object, float margin = theme::kMargin);

}  // namespace screens
