#pragma once

#include "engine/ui/CanvasGroup.h"
#include "game/foundation/core/Singleton.h"

namespace game {

class FakeFadeCanvas;
class GraphicDisabler;

/// The fade of a whole scene, for when a full-screen pop-up opens or closes. Times are as for `FadePopUp`.
class FadeCanvas : public Singleton<FadeCanvas> {
public:
    Ref<CanvasGroup> myCG;
    /// Hands the work to the `FakeFadeCanvas`, when there is one.
    bool UseFakeInstead = false;
    /// Optional. Its graphics are off after a fade that ends opaque, and on after any other.
    Ref<GraphicDisabler> disabler;

    /// Switches the disabler's graphics on first.
    void FadeTo(float from, float to, float time, Action after = {});
    /// Leaves them as they are until the fade ends.
    void WaitAndFadeTo(float from, float to, float time, float waitTime, Action after = {});
    void SetAlpha(float alpha);

private:
    FakeFadeCanvas* FakeInUse() const;
    void StartFade(float from, float to, float time, Action after);
    Routine fadeTo(float from, float to, float time, Action after);
    void Finish(float opacity, const Action& after);
};

}  // namespace game
