#pragma once

#include <gmock/gmock.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/render/Bitmap.h"

namespace test {

/// Matches a colour, give or take the rounding of a blend.
MATCHER_P(LooksLike, rgb, "") {
    const engine::Color off = arg - engine::Color::Hex(rgb);
    *result_listener << "is " << arg.r * 255 << ", " << arg.g * 255 << ", " << arg.b * 255;
    return std::max({std::abs(off.r), std::abs(off.g), std::abs(off.b)}) * 255 < 3.5f;
}

/// The pixels that are neither black nor white.
inline int CountGreys(const engine::Bitmap& bitmap) {
    return int(std::ranges::count_if(
        bitmap.Pixels, [](std::uint32_t pixel) { return pixel != 0xFF000000 && pixel != 0xFFFFFFFF; }));
}

/// Writes `<name>.png` for people to look at, when KLONDIKE_SHOTS names a folder.
inline void KeepShot(const engine::Bitmap& bitmap, const std::string& name) {
    const char* folder = std::getenv("KLONDIKE_SHOTS");
    if (!folder) return;
    std::filesystem::create_directories(folder);
    std::ofstream(std::filesystem::path(folder) / (name + ".png"), std::ios::binary) << bitmap.EncodePng();
}

}  // namespace test
