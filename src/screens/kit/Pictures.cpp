/*
 * Puts pictures on interface objects and returns the new image, so that a caller can still change
 * it or reach its owner. `Box` works on the object it is given, while the others add a child to a
 * parent; `Icon` is `Art` with a folder prefix and a tint.
 */
#include "screens/kit/Pictures.h"

#include "screens/kit/Layouts.h"

namespace screens {

Image& Box(Object& object, Color color, float radius, float stroke) {
    auto& image = object.Add<Image>();
    image.Picture = Sprite::RoundedBox(radius, stroke);
    image.Mode = ImageMode::Sliced;
    image.Tint = color;
    return image;
}

Image& Cover(Object& parent, std::string name, Color color) {
    auto& image = Floating(parent.AddChild(std::move(name))).Stretch().Add<Image>();
    image.Tint = color;
    image.CatchesPointer = true;
    return image;
}

Image& Art(Object& parent, const std::string& name, Vec2 size) {
    // The child is named after what follows the first slash, so "map/marker" gives "marker".
    // Without a slash `find` answers `npos`, which plus 1 wraps to 0 and keeps the whole name.
    auto& image =
        Sized(parent.AddChild(name.empty() ? "Art" : name.substr(name.find('/') + 1)), size.x, size.y)
            .Add<Image>();
    image.Picture = Sprite::Load(name);
    image.Mode = ImageMode::Fit;
    return image;
}

Image& Icon(Object& parent, const std::string& name, Color tint, float size) {
    Image& image = Art(parent, "icons/" + name, Vec2(size));
    image.Tint = tint;
    return image;
}

Image& Divider(Object& parent) {
    auto& line = Sized(parent.AddChild("Divider"), {}, 1.5f).Add<Image>();
    line.Tint = theme::kSand;
    return line;
}

}  // namespace screens
