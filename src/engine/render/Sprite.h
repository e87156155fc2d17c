#pragma once

#include <memory>
#include <string>

#include "engine/core/Math.h"

typedef struct _cairo cairo_t;

namespace engine {

class Archive;
struct Bitmap;
class Picture;

/// A picture to draw, cheap to copy; empty by default. Vector art is rasterised at the size at which it
/// is shown, when it is first shown.
class Sprite {
public:
    Sprite() = default;
    /// The file `art/<name>.svg`. Empty for an empty name, and with an error in the log for a missing file.
    static Sprite Load(const std::string& name);
    static Sprite FromBitmap(Bitmap bitmap);
    /// A picture of one's own making. Painting it must be safe on any thread.
    static Sprite FromPicture(std::shared_ptr<const Picture> picture);
    /// A white box with round corners, for `ImageMode::Sliced`; only its outline when `stroke` is above 0.
    static Sprite RoundedBox(float radius, float stroke = 0);
    /// The same with edges that fade out over the outermost `blur` units, for shadows.
    static Sprite SoftBox(float radius, float blur);

    /// A part of this sprite, in its units from its bottom left.
    Sprite Region(const Rect& area) const;
    /// This sprite with the margins, in its units, that slicing leaves unstretched.
    Sprite WithBorder(Insets border) const;

    explicit operator bool() const { return picture_ != nullptr; }
    bool operator==(const Sprite&) const = default;
    /// The name that it was loaded by, if any.
    const std::string& Name() const;
    /// In the units of its file, or pixels.
    Vec2 Size() const;
    Insets Border() const { return border_; }

    /// The sprite stretched over so many pixels.
    Bitmap Rasterize(int width, int height) const;
    /// Stretches the sprite over so many whole pixels from the context's origin; `inFull` at their detail,
    /// even where the picture declares less.
    void Paint(cairo_t* context, Vec2 pixels, bool inFull = false) const;
    /// Its picture's `Picture::Detail`, for a part of it too.
    float Detail() const;
    /// The same with the border at `pixelsPerUnit`, or shrunk evenly until it fits.
    void PaintSliced(cairo_t* context, Vec2 pixels, Vec2 pixelsPerUnit) const;
    /// Equal for equal sprites.
    std::size_t Hash() const { return std::hash<const Picture*>()(picture_.get()); }

    /// A record stores a sprite as its name.
    void Transfer(Archive& ar);

private:
    explicit Sprite(std::shared_ptr<const Picture> picture) : picture_(std::move(picture)) {}
    static Sprite Box(float radius, float stroke, float blur);

    std::shared_ptr<const Picture> picture_;
    Rect region_{0, 0, 1, 1};  // Fractions of the picture.
    Insets border_;
};

}  // namespace engine
