/*
 * Opens the system's share sheet with a text, or with a text and a picture of the screen. Both
 * `ShareScreenshot` forms work out an area in pixels, from numbers or from an object's rectangle,
 * and hand it to the `Capture` routine. That routine swaps the objects on show, waits for the
 * frame to be drawn, saves the picture and opens the sheet. The picture has a fixed file name, so
 * a new one replaces the last in the same folder.
 */
#include "game/online/services/Share_Template.h"

#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/ReadBack.h"
#include "game/foundation/core/Trace.h"
#include "platform/Device.h"
#include "platform/Files.h"

namespace game {
namespace {

constexpr const char* kPictureFile = "share.png";

void SetAllActive(const Share_Template::Objects& objects, bool active) {
    for (const Ref<Object>& object : objects) {
        if (object) object->SetActive(active);
    }
}

bool SavePicture(const Rect& area, const std::filesystem::path& file) {
    try {
        Bitmap picture = ReadScreen().Crop(area);
        // Fills the top byte, the alpha, so that the picture is opaque: 0x80102030 becomes
        // 0xFF102030.
        for (std::uint32_t& pixel : picture.Pixels) pixel |= 0xFF000000;
        const std::string png = picture.EncodePng();
        if (png.empty()) return false;
        platform::ReplaceFile(file, png);
        return true;
    } catch (const std::exception& failure) {
        Trace::LogWarningFormat("Share: the picture cannot be saved: {0}", failure.what());
        return false;
    }
}

}  // namespace

void Share_Template::Share(const std::string& subject, const std::string& title, const std::string& text) {
    platform::Get<platform::ShareSheet>().Open({subject, title, text});
}

void Share_Template::ShareScreenshot(const Objects& DeactivateObjects, const Objects& ActiveObjects,
                                     const std::string& subject, const std::string& title,
                                     const std::string& text, int Width, int Height, int x, int y) {
    // On a screen 1080 wide, 500 stays 500, while -1, 0 and 1200 all become 1080.
    const auto length = [](int asked, int whole) {
        return float(asked > 0 && asked <= whole ? asked : whole);
    };
    // Unlike a length, a start may be 0, which is also what a value out of range becomes.
    const auto start = [](int asked, int whole) { return float(asked >= 0 && asked <= whole ? asked : 0); };
    const Rect area{start(x, Screen::Width()), start(y, Screen::Height()), length(Width, Screen::Width()),
                    length(Height, Screen::Height())};
    const auto file = platform::Get<platform::Device>().CacheFolder() / kPictureFile;
    StartRoutine(Capture(DeactivateObjects, ActiveObjects, area, {subject, title, text, file}));
}

void Share_Template::ShareScreenshot(const Objects& DeactivateObjects, const Objects& ActiveObjects,
                                     const std::string& subject, const std::string& title,
                                     const std::string& text, const Object& rectTransform,
                                     bool isWorldPoint) {
    const auto [rect, width, height] = GetRectScreenShotCoordinates(rectTransform, isWorldPoint);
    // A rectangle at x 10.6 with width 99.2 gives an area that starts at 10 and is 100 wide.
    const Rect area{std::floor(rect.x), std::floor(rect.y), float(width), float(height)};
    const auto file = platform::Get<platform::Device>().DataFolder() / kPictureFile;
    StartRoutine(Capture(DeactivateObjects, ActiveObjects, area, {subject, title, text, file}));
}

auto Share_Template::GetRectScreenShotCoordinates(const Object& rt, bool isWorldPoint)
    -> ScreenShotCoordinates {
    const Camera* camera = isWorldPoint ? Camera::Main() : nullptr;
    // With no camera to convert it, the rectangle is taken as screen coordinates already.
    const Rect rect = camera ? camera->WorldToScreen().Bounds(rt.WorldRect()) : rt.WorldRect();
    return {rect, int(std::ceil(rect.width)), int(std::ceil(rect.height))};
}

Routine Share_Template::Capture(Objects hidden, Objects shown, Rect area, platform::ShareRequest request) {
    SetAllActive(hidden, false);
    SetAllActive(shown, true);
    // The swap shows on screen only once a frame has been drawn with it, so reading earlier would
    // catch the old picture.
    co_await EndOfFrame();
    // If saving fails, the text is shared without a picture.
    if (!SavePicture(area, request.File)) request.File.clear();
    platform::Get<platform::ShareSheet>().Open(request);
    // The states are set, not restored, so an object in `hidden` ends active even if it was
    // inactive before.
    SetAllActive(hidden, true);
    SetAllActive(shown, false);
}

}  // namespace game
