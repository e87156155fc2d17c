/*
 * Works out how many pixels a canvas unit takes, and refits the canvas on its object when enabled.
 */
#include "engine/ui/CanvasScaler.h"

#include "engine/input/Screen.h"
#include "engine/scene/Object.h"
#include "engine/ui/Canvas.h"

namespace engine {

float CanvasScaler::CurrentScale() const {
    constexpr float kSmallestScale = 1e-5f;
    if (Mode == ScaleMode::ConstantPixelSize) return std::max(ScaleFactor, kSmallestScale);

    Vec2 reference = glm::max(ReferenceResolution, Vec2(1));
    if (TurnsWithScreen && Screen::Width() > Screen::Height()) std::swap(reference.x, reference.y);
    // On a screen of 1080 by 2400 the reference 1080 by 1920 gives 1 and 1.25; the smaller keeps
    // it all visible.
    const Vec2 scale = Screen::Size() / reference;
    return std::min(scale.x, scale.y);
}

void CanvasScaler::OnEnable() {
    if (Canvas* canvas = Owner().Get<Canvas>()) canvas->Fit();
}

}  // namespace engine
