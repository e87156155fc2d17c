/*
 * Hides or reveals a scene by fading a cover over it, so opacities run opposite to the content's.
 * The instance is looked up on demand by i() and then kept, and the FakeCover functions do the
 * work on the cover for this class and for the pop-up version. A fade also switches the listed
 * objects, on before it or off after it.
 */
#include "game/toolkit/ui/FakeFadeCanvas.h"

#include "engine/scene/Scenes.h"

namespace game {

FakeFadeCanvas* FakeFadeCanvas::i() {
    if (instance_) return instance_;
    for (FakeFadeCanvas* canvas : Scenes::FindAll<FakeFadeCanvas>()) {
        if (canvas->isSingleton) instance_ = canvas;
    }
    return instance_;
}

Sprite FakeFadeCanvas::BackgroundSprite() {
    return i() && i()->RealBackground ? i()->RealBackground->Picture : Sprite();
}

Color FakeFadeCanvas::RealBGColor() {
    return i() && i()->RealBackground ? i()->RealBackground->Tint : Color();
}

void FakeFadeCanvas::OnCreate() {
    // Calling i() also registers an instance if there is none yet, so this canvas is destroyed
    // only when another one holds the place.
    if (isSingleton && i() != this) Owner().Destroy();
}

void FakeFadeCanvas::OnEnable() {
    if (DoDontDestroyOnLoad) Scenes::Keep(Owner());
    if (FakeBackground) FakeCover::CopyBackground(*FakeBackground);
}

void FakeFadeCanvas::FadeTo(float from, float to, float time, FakeFadeCallback after) {
    StartRoutine(fadeTo(from, to, time, std::move(after)));
}

void FakeFadeCanvas::SetAlpha(float alpha) {
    FakeCover::Set(*FakeBackground, Clamp01(1 - alpha));
}

void FakeFadeCanvas::SetActiveAllObjs(bool active) {
    for (const auto& object : objetsToDisable) {
        if (object) object->SetActive(active);
    }
}

Routine FakeFadeCanvas::fadeTo(float from, float to, float time, FakeFadeCallback after) {
    // FadeTo(0, 1, time) reveals the scene: the cover goes from 1 to 0, and the callback receives
    // 0.
    const float end = Clamp01(from);
    const bool endsCovered = Approximately(end, 1);
    // The objects must be back before the cover starts to clear, but may go only once it is
    // opaque; otherwise their switching would be seen.
    if (!endsCovered) SetActiveAllObjs(true);
    co_await FakeCover::Fade(FakeBackground, Clamp01(to), end, time);
    if (endsCovered) SetActiveAllObjs(false);
    Call(after, end);
}

void FakeCover::CopyBackground(Graphic& cover) {
    if (auto* image = dynamic_cast<Image*>(&cover)) image->Picture = FakeFadeCanvas::BackgroundSprite();
    cover.Tint = FakeFadeCanvas::RealBGColor().WithAlpha(cover.Tint.a);
}

void FakeCover::Set(Graphic& cover, float opacity) {
    cover.Tint.a = opacity;
    cover.Owner().SetActive(opacity > 0);
}

Routine FakeCover::Fade(Ref<Graphic> cover, float start, float end, float time) {
    // A cover that last ended at 0 was deactivated by Set, so it is switched on again before the
    // blend.
    cover->Owner().SetActive(true);
    co_await Blend(time, [&](float progress) { cover->Tint.a = Lerp(start, end, progress); });
    Set(*cover, end);
}

}  // namespace game
