#pragma once

#include <map>

#include "engine/render/Bitmap.h"
#include "engine/render/Sprite.h"
#include "game/foundation/core/SerializableDictionary.h"

namespace game {

/// Where a picture lies in an atlas.
struct SpritePackerData {
    std::string Name;
    /// In the atlas's pixels.
    engine::Rect Rect;

    explicit SpritePackerData(std::string name) : Name(std::move(name)) {}
    SpritePackerData(std::string name, const engine::Rect& rect, Vec2 mainTextureRect)
        : Name(std::move(name)) {
        SetRect(rect, mainTextureRect);
    }

    /// From fractions of an atlas of that size.
    void SetRect(const engine::Rect& rect, Vec2 mainTextureRect) {
        Rect = engine::Rect::Between(rect.Min() * mainTextureRect, rect.Max() * mainTextureRect);
    }
};

/// Packs named pictures into one atlas. Every packing makes a new atlas, so a sprite that was handed out
/// goes on showing its picture.
class TexturePacker {
public:
    /// The packed pictures, by name. Making a packer empties it.
    static inline std::map<std::string, SpritePackerData> spritesData;

    /// The size of the atlas until the first packing.
    TexturePacker(int width, int height);
    explicit TexturePacker(glm::ivec2 textureSize) : TexturePacker(textureSize.x, textureSize.y) {}

    /// A name that is known already keeps its picture.
    void AddTexture(const std::string& name, Bitmap texture);
    /// Packs all that was ever added, `padding` pixels apart, into a square whose side is at most
    /// `maximumAtlasSize`. The pictures shrink evenly as far as they must.
    void PackTextures(int padding, int maximumAtlasSize);

    /// Empty until the name has been packed.
    Sprite GetImage(const std::string& name) const;
    Vec2 GetAtlasSize() const { return atlasSize_; }
    /// Of the last packing, as fractions of the atlas, in the order in which the pictures were added.
    const std::vector<Rect>& Rects() const { return rects_; }
    void SetRects(std::vector<Rect> rects) { rects_ = std::move(rects); }

private:
    SerializableDictionary<std::string, Bitmap> TexturesHelper;
    Sprite AtlasTexture;
    Vec2 atlasSize_;
    std::vector<Rect> rects_;
};

}  // namespace game
