/*
 * Builds the scene objects that hold and arrange others, and sets how they share room. The
 * builders add a child, set up its layout component and return the object, so that calls can be
 * nested. `Sized`, `Flexible` and `Floating` write to one shared `LayoutElement` and can be
 * combined on an object. Two private components do the work that goes on after building: one
 * follows the screen's shape, the other scales an object to its parent.
 */
#include "screens/kit/Layouts.h"

#include "engine/input/Screen.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ScrollView.h"
#include "game/toolkit/ui/SafeAreaHelper.h"

namespace screens {
namespace {

using Direction = LinearLayout::Direction;

// Checks the shape on enabling and again on each animation step, but calls `arrange_` only when
// the answer differs from the last one. A square screen counts as portrait.
class ShapeWatcher : public Component {
public:
    explicit ShapeWatcher(std::function<void(bool)> arrange) : arrange_(std::move(arrange)) {}

protected:
    void OnEnable() override { Follow(); }
    void OnAnimate() override { Follow(); }

private:
    void Follow() {
        const bool landscape = Screen::Width() > Screen::Height();
        if (std::exchange(landscape_, landscape) != landscape) arrange_(landscape);
    }

    std::function<void(bool)> arrange_;
    // Empty until the first check. An empty optional differs from both true and false, so the
    // first check calls `arrange_` in either shape.
    std::optional<bool> landscape_;
};

class Shrinker : public Component {
public:
    explicit Shrinker(float margin) : margin_(margin) {}

protected:
    void OnAnimate() override {
        // In a parent of 400 by 800 with a margin of 20, an object of 450 by 600 gets shares of
        // 0.8 and about 1.27, and so the scale 0.8. The lower bound of 1 on the object's size
        // avoids a division by zero before it is measured.
        const Vec2 share = (Owner().Parent()->Size() - 2 * margin_) / glm::max(Owner().Size(), 1.0f);
        const float scale = std::clamp(std::min(share.x, share.y), 0.1f, 1.0f);
        // Only a scale that holds for two frames: in its first frame a panel may be measured with what it
        // shows in both shapes, and art rasterised at a passing scale is soon rasterised again.
        if (std::exchange(lastScale_, scale) == scale) Owner().Scale = Vec2(scale);
    }

private:
    float margin_;
    // Lies outside the clamped range of 0.1 to 1, so the first frame's scale is never applied at
    // once.
    float lastScale_ = 0;
};

LinearLayout& Linear(Object& parent, std::string name, Direction direction, float spacing, Insets padding) {
    auto& layout = parent.AddChild(std::move(name)).Add<LinearLayout>(direction);
    layout.Spacing = spacing;
    layout.Padding = padding;
    return layout;
}

}  // namespace

Canvas& MakeCanvas(Object& root, CanvasMode mode, int sortingOrder) {
    root.Add<CanvasScaler>().ReferenceResolution = theme::kReference;
    auto& canvas = root.Add<Canvas>();
    canvas.Mode = mode;
    canvas.SortingOrder = sortingOrder;
    return canvas;
}

Object& SafeArea(Object& canvas) {
    Object& area = canvas.AddChild("SafeArea").Stretch();
    canvas.Add<SafeAreaHelper>();
    return area;
}

Object& Column(Object& parent, std::string name, float spacing, Insets padding) {
    return Linear(parent, std::move(name), Direction::Column, spacing, padding).Owner();
}

Object& Row(Object& parent, std::string name, float spacing, Insets padding) {
    LinearLayout& layout = Linear(parent, std::move(name), Direction::Row, spacing, padding);
    layout.StretchAcross = false;
    return layout.Owner();
}

Object& EvenRow(Object& parent, std::string name, float spacing, Insets padding) {
    LinearLayout& layout = Linear(parent, std::move(name), Direction::Row, spacing, padding);
    layout.EqualShares = true;
    return layout.Owner();
}

Object& TurningColumn(Object& parent, std::string name, float spacing) {
    LinearLayout& layout = Linear(parent, std::move(name), Direction::Column, spacing, {});
    // The layout is captured by reference, which holds because the watcher sits on the same object
    // as the layout.
    OnShape(layout.Owner(), [&layout](bool landscape) {
        layout.Flow = landscape ? Direction::Row : Direction::Column;
        layout.EqualShares = landscape;
    });
    return layout.Owner();
}

Object& Sized(Object& object, std::optional<float> width, std::optional<float> height) {
    auto& element = object.GetOrAdd<LayoutElement>();
    element.Width = width;
    element.Height = height;
    // A side left empty asks for no minimum and keeps its `SizeDelta`, but it also clears a width
    // or height that an earlier call had fixed.
    element.Min = {width.value_or(0), height.value_or(0)};
    object.SizeDelta = {width.value_or(object.SizeDelta.x), height.value_or(object.SizeDelta.y)};
    return object;
}

Object& Flexible(Object& object) {
    object.GetOrAdd<LayoutElement>().Flexible = 1;
    return object;
}

Object& Floating(Object& object) {
    object.GetOrAdd<LayoutElement>().Ignore = true;
    return object;
}

Object& Gap(Object& parent, float length) {
    return Sized(parent.AddChild("Gap"), length, length);
}

ScrollView& ScrollColumn(Object& parent, std::string name, float spacing, Insets padding) {
    Object& view = parent.AddChild(std::move(name));
    // Gives the view a surface of its own for the pointer, also where no row lies.
    view.Add<Graphic>().CatchesPointer = true;
    view.Add<ClipRect>();
    Object& content = Column(view, "Content", spacing, padding);
    content.AnchorMin = anchor::TopLeft;
    content.AnchorMax = anchor::TopRight;
    // With the pivot on the top edge, content that gets higher grows downwards and its first row
    // stays put.
    content.Pivot = anchor::Top;
    content.Add<ContentSizeFitter>();
    auto& scroll = view.Add<ScrollView>();
    scroll.Content = content;
    return scroll;
}

void OnShape(Object& object, std::function<void(bool)> arrange) {
    object.Add<ShapeWatcher>(std::move(arrange));
}

void ShrinkToFit(Object& object, float margin) {
    object.Add<Shrinker>(margin);
}

}  // namespace screens
