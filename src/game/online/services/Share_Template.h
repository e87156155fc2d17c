#pragma once

#include "game/Prelude.h"
#include "platform/ShareSheet.h"

namespace game {

/// Opens the share sheet with a text, or with a text and a picture of the screen.
///
/// A picture is taken at the end of the frame, with the `DeactivateObjects` hidden and the `ActiveObjects`
/// shown until then, and is cut to the screen. When it cannot be saved, the text is shared alone.
class Share_Template : public Component {
public:
    using Objects = std::vector<Ref<Object>>;

    struct ScreenShotCoordinates {
        /// In screen pixels.
        Rect rect;
        int textureWidth = 0;
        int textureHeight = 0;
    };

    static void Share(const std::string& subject, const std::string& title, const std::string& text);

    /// Pictures a rectangle of screen pixels into the cache folder. A size that the screen does not have
    /// means all of it, and a corner outside it means 0.
    virtual void ShareScreenshot(const Objects& DeactivateObjects, const Objects& ActiveObjects,
                                 const std::string& subject, const std::string& title,
                                 const std::string& text, int Width, int Height, int x, int y);
    /// Pictures one element into the data folder.
    void ShareScreenshot(const Objects& DeactivateObjects, const Objects& ActiveObjects,
                         const std::string& subject, const std::string& title, const std::string& text,
                         const Object& rectTransform, bool isWorldPoint);

    /// `isWorldPoint` is for an element that the main camera draws, and not for one on an overlay canvas.
    static ScreenShotCoordinates GetRectScreenShotCoordinates(const Object& rt, bool isWorldPoint);

private:
    Routine Capture(Objects hidden, Objects shown, Rect area, platform::ShareRequest request);
};

}  // namespace game
