#pragma once

#include "engine/ui/Image.h"
#include "game/Prelude.h"

namespace game {

/// Receives the opacity with which a fake fade's cover ends.
using FakeFadeCallback = std::function<void(float)>;

/// Fades a scene by covering it with a copy of its background: the cover is opaque where the content would
/// be transparent. Times are as for `FadePopUp`.
class FakeFadeCanvas : public Component {
public:
    /// Only such a canvas can be the instance; a second one destroys its object.
    bool isSingleton = false;
    bool DoDontDestroyOnLoad = false;
    Ref<Image> RealBackground;
    /// The cover, on an object of its own.
    Ref<Image> FakeBackground;
    /// Hidden after a fade that ends with the cover opaque.
    std::vector<Ref<Object>> objetsToDisable;

    /// The registered canvas, else the last one in the scenes that may be; else null.
    static FakeFadeCanvas* i();
    static FakeFadeCanvas* instance() { return i(); }
    /// Those of the instance's real background; none and white without one.
    static Sprite BackgroundSprite();
    static Color RealBGColor();

    /// The cover's opacity runs from `to` to `from`.
    void FadeTo(float from, float to, float time, FakeFadeCallback after = {});
    /// Gives the cover the opacity 1 - `alpha`.
    void SetAlpha(float alpha);
    void SetActiveAllObjs(bool active);

protected:
    void OnCreate() override;
    void OnEnable() override;

private:
    Routine fadeTo(float from, float to, float time, FakeFadeCallback after);

    static inline Ref<FakeFadeCanvas> instance_;
};

/// What the fake fades do with their covers.
namespace FakeCover {

/// Gives it the real background's sprite and colour, keeping its opacity.
void CopyBackground(Graphic& cover);
/// Sets its opacity, and shows it only while that is above 0.
void Set(Graphic& cover, float opacity);
/// Shows it, and takes its opacity from `start` to `end`.
Routine Fade(Ref<Graphic> cover, float start, float end, float time);

}  // namespace FakeCover
}  // namespace game
