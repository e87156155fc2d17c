/*
 * Packs pictures into a square atlas by trying sizes until one works. PackTextures measures the
 * added pictures, Arrange looks for a side and a scale at which OnShelves can place them all, and
 * PasteInto draws each at its place. The results go to rects_ and the shared spritesData, by which
 * GetImage cuts sprites from the atlas.
 */
#include "game/online/services/TexturePacker.h"

#include <numeric>

namespace game {
namespace {

constexpr int kSmallestSide = 32;
constexpr float kShrinkStep = 0.8f;

/// Whole pixels of a square atlas, for each picture.
struct Arrangement {
    int side;
    std::vector<Rect> places;
};

/// Fills rows, the tallest pictures first. Empty when they do not fit.
std::optional<Arrangement> OnShelves(const std::vector<Vec2>& sizes, float padding, int side) {
    std::vector<std::size_t> order(sizes.size());
    std::iota(order.begin(), order.end(), 0);
    // Only indices are sorted, so places still answers in the order of sizes.
    std::ranges::stable_sort(order, std::greater(), [&](std::size_t index) { return sizes[index].y; });

    Arrangement arrangement{side, std::vector<Rect>(sizes.size())};
    Vec2 corner{0};
    float nextShelf = 0;
    for (const std::size_t index : order) {
        const Vec2 size = sizes[index];
        // With a side of 64 and a padding of 2, pictures of 40x30, 30x20 and 20x10 land at (0, 0),
        // (0, 32) and (32, 32): the second would end at 72, so it opens a shelf.
        if (corner.x + size.x > side) corner = {0, nextShelf};
        if (corner.x + size.x > side || corner.y + size.y > side) return std::nullopt;
        arrangement.places[index] = Rect::Between(corner, corner + size);
        nextShelf = std::max(nextShelf, corner.y + size.y + padding);
        corner.x += size.x + padding;
    }
    return arrangement;
}

/// Doubles the atlas up to its limit, and then shrinks the pictures. Empty when even dots do not fit.
std::optional<Arrangement> Arrange(const std::vector<Vec2>& originals, float padding, int largestSide) {
    for (int side = kSmallestSide; side < largestSide; side *= 2) {
        if (auto arrangement = OnShelves(originals, padding, side)) return arrangement;
    }
    // The first turn tries largestSide itself at full size, which the loop above leaves out. Each
    // size comes from the original, so rounding does not add up: 100x50 becomes 80x40, then 64x32.
    for (float scale = 1;; scale *= kShrinkStep) {
        std::vector<Vec2> sizes;
        for (const Vec2 original : originals)
            sizes.push_back(glm::max(glm::round(original * scale), Vec2(1)));
        if (auto arrangement = OnShelves(sizes, padding, largestSide)) return arrangement;
        // Once each picture is 1x1, a smaller scale changes nothing and the loop would never end.
        if (std::ranges::count(sizes, Vec2(1)) == std::ssize(sizes)) return std::nullopt;
    }
}

void PasteInto(Bitmap& atlas, const Bitmap& picture, const Rect& place) {
    const int width = int(place.width), height = int(place.height);
    const bool fits = picture.Width == width && picture.Height == height;
    atlas.Paste(fits ? picture : Sprite::FromBitmap(picture).Rasterize(width, height), int(place.x),
                int(place.y));
}

}  // namespace

TexturePacker::TexturePacker(int width, int height) : atlasSize_(width, height) {
    spritesData.clear();
}

void TexturePacker::AddTexture(const std::string& name, Bitmap texture) {
    if (!spritesData.contains(name) && !TexturesHelper.ContainsKey(name))
        TexturesHelper.Add(name, std::move(texture));
}

void TexturePacker::PackTextures(int padding, int maximumAtlasSize) {
    std::vector<Vec2> sizes;
    for (const auto& [name, texture] : TexturesHelper) sizes.emplace_back(texture.Width, texture.Height);
    const std::optional<Arrangement> arrangement = Arrange(sizes, float(padding), maximumAtlasSize);
    // Nothing has been changed yet, so a failed packing leaves the last atlas in use.
    if (!arrangement) return;

    Bitmap atlas(arrangement->side, arrangement->side);
    atlasSize_ = Vec2(arrangement->side);
    rects_.clear();
    for (const auto& [name, texture] : TexturesHelper) {
        // rects_ grows by one each turn, so its size is this picture's index in sizes.
        const Rect& place = arrangement->places[rects_.size()];
        PasteInto(atlas, texture, place);
        rects_.push_back(Rect::Between(place.Min() / atlasSize_, place.Max() / atlasSize_));
        spritesData.insert_or_assign(name, SpritePackerData(name, rects_.back(), atlasSize_));
    }
    AtlasTexture = Sprite::FromBitmap(std::move(atlas));
}

Sprite TexturePacker::GetImage(const std::string& name) const {
    const auto packed = spritesData.find(name);
    // spritesData is shared, so it can know a name before this packer has an atlas.
    return packed != spritesData.end() && AtlasTexture ? AtlasTexture.Region(packed->second.Rect) : Sprite();
}

}  // namespace game
