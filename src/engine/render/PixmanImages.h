#pragma once

#include <pixman.h>

#include <cstdint>
#include <memory>

#include "engine/render/Raster.h"

namespace engine {

using PixmanImage = std::unique_ptr<pixman_image_t, decltype(&pixman_image_unref)>;

/// Lets pixman read and write `pixels`, rows of `width` without gaps; an `opaque` image's alpha is ignored.
inline PixmanImage Wrap(std::uint32_t* pixels, int width, int height, bool opaque) {
    const auto format = opaque ? PIXMAN_x8r8g8b8 : PIXMAN_a8r8g8b8;
    return {pixman_image_create_bits(format, width, height, pixels, width * 4), pixman_image_unref};
}

/// An image of one colour everywhere.
inline PixmanImage Solid(Color color) {
    const std::uint32_t pixel = Premultiplied(color);
    const auto channel = [&](int shift) { return std::uint16_t((pixel >> shift & 255) * 0x101); };
    const pixman_color_t wide{channel(16), channel(8), channel(0), channel(24)};
    return {pixman_image_create_solid_fill(&wide), pixman_image_unref};
}

}  // namespace engine
