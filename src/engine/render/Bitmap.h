#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

/// Pixels in memory: 0xAARRGGBB, alpha not premultiplied, the top row first.
struct Bitmap {
    int Width = 0;
    int Height = 0;
    std::vector<std::uint32_t> Pixels;

    Bitmap() = default;
    Bitmap(int width, int height, std::uint32_t fill = 0)
        : Width(width), Height(height), Pixels(std::size_t(width) * height, fill) {}

    /// PNG or JPEG bytes; empty when they are neither, are damaged or are unreasonably large.
    static std::optional<Bitmap> Decode(std::string_view bytes);
    std::string EncodePng() const;

    // Like the screen, these count from the bottom left.
    Color At(int x, int y) const;
    /// The part of `area` that lies inside the bitmap.
    Bitmap Crop(const Rect& area) const;
    void Paste(const Bitmap& source, int x, int y);
};

}  // namespace engine
