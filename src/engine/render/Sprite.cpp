/*
 * Shares immutable pictures between sprites, each of which adds only a region and a border of its
 * own. Pictures that come from files or generated boxes are kept in static maps, so equal requests
 * share one. Drawing ends in Paint, which Rasterize runs on a new raster and PaintSliced on a
 * temporary one that it then cuts along the border.
 */
#include "engine/render/Sprite.h"

#include <cairo.h>

#include <map>

#include "engine/core/Log.h"
#include "engine/render/Picture.h"
#include "engine/resources/Resources.h"

namespace engine {

Sprite Sprite::Load(const std::string& name) {
    if (name.empty()) return {};
    static std::unordered_map<std::string, std::shared_ptr<const Picture>> loaded;
    const std::string file = Resources::Root().native() + "/art/" + name + ".svg";
    // A failed load leaves a null entry, so the next call for that name tries the file again.
    auto& picture = loaded[file];
    if (!picture) picture = Picture::FromSvg(file, name);
    if (!picture) Log::Error("Missing sprite: " + name);
    return Sprite(picture);
}

Sprite Sprite::FromBitmap(Bitmap bitmap) {
    return Sprite(Picture::FromBitmap(std::move(bitmap)));
}

Sprite Sprite::FromPicture(std::shared_ptr<const Picture> picture) {
    return Sprite(std::move(picture));
}

Sprite Sprite::RoundedBox(float radius, float stroke) {
    return Box(radius, stroke, 0);
}

Sprite Sprite::SoftBox(float radius, float blur) {
    return Box(radius, 0, blur);
}

Sprite Sprite::Box(float radius, float stroke, float blur) {
    static std::map<std::tuple<float, float, float>, std::shared_ptr<const Picture>> made;
    auto& picture = made[{radius, stroke, blur}];
    if (!picture) picture = Picture::Box(radius, stroke, blur);
    return Sprite(picture).WithBorder(Insets::All(picture->Size.x / 2));
}

Sprite Sprite::Region(const Rect& area) const {
    if (!picture_ || area.Empty()) return {};
    Sprite part(picture_);
    // Both terms are fractions of the whole picture, so regions nest by adding: in a picture 200
    // wide, 20 units into a part that starts at 0.5 gives 0.6. The border is not carried over.
    const Vec2 min = region_.Min() + area.Min() / picture_->Size, size = area.Size() / picture_->Size;
    part.region_ = {min.x, min.y, size.x, size.y};
    return part;
}

Sprite Sprite::WithBorder(Insets border) const {
    Sprite bordered = *this;
    bordered.border_ = border;
    return bordered;
}

const std::string& Sprite::Name() const {
    static const std::string none;
    return picture_ ? picture_->Name : none;
}

Vec2 Sprite::Size() const {
    return picture_ ? picture_->Size * region_.Size() : Vec2(0);
}

Bitmap Sprite::Rasterize(int width, int height) const {
    if (width <= 0 || height <= 0) return {};
    Raster raster(width, height);
    Paint(raster.Open().get(), {width, height});
    return raster.ToBitmap();
}

void Sprite::Paint(cairo_t* context, Vec2 pixels, bool inFull) const {
    if (!picture_) return;
    const Vec2 whole = pixels / region_.Size();
    cairo_save(context);
    // Regions count y upwards, cairo downwards. For y from 0.25 to 0.75 over 100 pixels, the whole
    // is 200 high and moves up by 50, which puts the part's top edge at the origin.
    cairo_translate(context, -region_.x * whole.x, (region_.Max().y - 1) * whole.y);
    if (inFull) {
        picture_->PaintInFull(context, whole);
    } else {
        picture_->Paint(context, whole);
    }
    cairo_restore(context);
}

float Sprite::Detail() const {
    // A part too, like what a backdrop shows of itself on a screen of another shape: it is kept at that
    // detail by itself, and enlarged with its own edge where the whole would have what lies around it.
    return picture_ ? picture_->Detail : 1;
}

void Sprite::PaintSliced(cairo_t* context, Vec2 pixels, Vec2 pixelsPerUnit) const {
    if (!picture_ || picture_->PaintReshaped(context, pixels, pixelsPerUnit)) return;
    const Vec2 margins = Vec2(border_.left + border_.right, border_.top + border_.bottom) * pixelsPerUnit;
    // 1 where the margins fit; margins of 40 pixels in 20 give 0.5. The smaller axis scales both,
    // so corners keep their proportions.
    const Vec2 fit = pixels / glm::max(margins, pixels);
    const Vec2 scale = pixelsPerUnit * std::min(fit.x, fit.y);
    const Vec2 size = glm::clamp(glm::round(Size() * scale), 1.f, 4096.f);

    Raster unsliced(int(size.x), int(size.y));
    Paint(unsliced.Open().get(), size);
    const Insets border{border_.top * scale.y, border_.right * scale.x, border_.bottom * scale.y,
                        border_.left * scale.x};
    unsliced.PaintSliced(context, border, pixels);
}

void Sprite::Transfer(Archive& ar) {
    std::string name = Name();
    ar.Value(name);
    // Only the name is stored, so a region or border is lost on reading.
    if (ar.Reading()) *this = Load(name);
}

}  // namespace engine
