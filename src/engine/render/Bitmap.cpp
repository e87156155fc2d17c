/*
 * Converts between PNG or JPEG bytes and pixels in memory through SDL, and copies rectangles
 * between bitmaps. `Decode` reads the size from the header before SDL allocates anything for the
 * picture. Rows are stored from the top while callers count from the bottom, so `At` and `Paste`
 * flip the row, and `Crop` leaves that to `Paste`.
 */
#include "engine/render/Bitmap.h"

#include <SDL_image.h>

#include <memory>

namespace engine {
namespace {

constexpr std::uint64_t kMaxPixels = 4096 * 4096;

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// Reads past the end give fewer bytes or 0 instead of failing; `at` is clamped because `substr`
// throws beyond the size. The bytes 02 58 give 600.
std::uint64_t BigEndian(std::string_view bytes, std::size_t at, std::size_t length) {
    std::uint64_t value = 0;
    for (const char byte : bytes.substr(std::min(at, bytes.size()), length)) {
        value = value << 8 | static_cast<unsigned char>(byte);
    }
    return value;
}

// Walks the segments after the two opening bytes until one that starts a frame, which holds height
// and width 5 and 7 bytes in. `at` grows in each pass and a read past the end is not 0xFF, so
// damaged data ends the loop with 0.
std::uint64_t JpegPixels(std::string_view bytes) {
    for (std::size_t at = 2; BigEndian(bytes, at, 1) == 0xFF;) {
        const auto marker = BigEndian(bytes, at + 1, 1);
        // C4, C8 and CC lie in the range but start no frame. All three divide by 4, as C0 does,
        // which is therefore let in by name.
        const bool startsFrame = marker >= 0xC0 && marker <= 0xCF && (marker == 0xC0 || marker % 4 != 0);
        if (startsFrame) return BigEndian(bytes, at + 5, 2) * BigEndian(bytes, at + 7, 2);
        // A repeated 0xFF is padding of one byte. Otherwise the length counts itself but not the
        // marker: a length of 16 moves on by 18.
        at += marker == 0xFF ? 1 : 2 + BigEndian(bytes, at + 2, 2);
    }
    return 0;
}

/// What the header promises, so that a small file cannot claim all memory; 0 for other formats.
std::uint64_t DeclaredPixels(std::string_view bytes) {
    if (bytes.starts_with("\x89PNG")) return BigEndian(bytes, 16, 4) * BigEndian(bytes, 20, 4);
    return bytes.starts_with("\xFF\xD8") ? JpegPixels(bytes) : 0;
}

std::size_t AppendToString(SDL_RWops* stream, const void* data, std::size_t size, std::size_t count) {
    static_cast<std::string*>(stream->hidden.unknown.data1)
        ->append(static_cast<const char*>(data), size * count);
    return count;
}

}  // namespace

std::optional<Bitmap> Bitmap::Decode(std::string_view bytes) {
    const std::uint64_t pixels = DeclaredPixels(bytes);
    // The limit is on the area, not the sides: 8192 by 2048 just passes. Unknown formats declare 0
    // and stop here.
    if (pixels == 0 || pixels > kMaxPixels) return {};
    // The 1 has SDL close the stream, also on failure. The stream reads `bytes` in place.
    const Surface file(IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), int(bytes.size())), 1), SDL_FreeSurface);
    if (!file) return {};
    const Surface image(SDL_ConvertSurfaceFormat(file.get(), SDL_PIXELFORMAT_ARGB8888, 0), SDL_FreeSurface);
    if (!image) return {};

    Bitmap bitmap(image->w, image->h);
    // The format is the same on both sides; the call drops any padding at the ends of SDL's rows,
    // as `Pixels` has none.
    SDL_ConvertPixels(image->w, image->h, SDL_PIXELFORMAT_ARGB8888, image->pixels, image->pitch,
                      SDL_PIXELFORMAT_ARGB8888, bitmap.Pixels.data(), bitmap.Width * 4);
    return bitmap;
}

std::string Bitmap::EncodePng() const {
    std::string bytes;
    if (Pixels.empty()) return bytes;
    // The surface borrows `Pixels` and freeing it leaves them alone, so this bitmap must outlive
    // it.
    const Surface image(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint32_t*>(Pixels.data()), Width,
                                                           Height, 32, Width * 4, SDL_PIXELFORMAT_ARGB8888),
                        SDL_FreeSurface);
    SDL_RWops stream{};
    stream.seek = [](SDL_RWops*, Sint64, int) -> Sint64 { return 0; };
    stream.write = AppendToString;
    stream.hidden.unknown.data1 = &bytes;
    // The 0 keeps SDL from closing `stream`, which lives on the stack. A failure clears what was
    // already written, so callers get a whole file or an empty string.
    if (!image || IMG_SavePNG_RW(image.get(), &stream, 0) != 0) bytes.clear();
    return bytes;
}

Color Bitmap::At(int x, int y) const {
    if (x < 0 || y < 0 || x >= Width || y >= Height) return {0, 0, 0, 0};
    const std::uint32_t pixel = Pixels[std::size_t(Height - 1 - y) * Width + x];
    return Color::Hex(pixel, float(pixel >> 24) / 255);
}

Bitmap Bitmap::Crop(const Rect& area) const {
    const Rect inside = Rect::Between(glm::round(area.Min()), glm::round(area.Max()))
                            .Intersection({0, 0, float(Width), float(Height)});
    if (inside.Empty()) return {};
    Bitmap part(int(inside.width), int(inside.height));
    // The negative offset moves the area's corner to 0, 0, and `Paste` cuts off the rest.
    part.Paste(*this, -int(inside.x), -int(inside.y));
    return part;
}

// Overwrites without blending and clips to both bitmaps. At `x` = -3, `left` is 0 and copying
// starts at column 3 of the source.
void Bitmap::Paste(const Bitmap& source, int x, int y) {
    const int left = std::max(x, 0), right = std::min(x + source.Width, Width);
    if (left >= right) return;
    for (int row = std::max(y, 0); row < std::min(y + source.Height, Height); ++row) {
        std::copy_n(&source.Pixels[std::size_t(source.Height - 1 - (row - y)) * source.Width + left - x],
                    right - left, &Pixels[std::size_t(Height - 1 - row) * Width + left]);
    }
}

}  // namespace engine
