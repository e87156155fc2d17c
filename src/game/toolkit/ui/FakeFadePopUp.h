#pragma once

#include "engine/ui/CanvasGroup.h"
#include "game/toolkit/ui/FakeFadeCanvas.h"

namespace game {

/// Fades a pop-up as `FakeFadeCanvas` fades a scene.
class FakeFadePopUp : public Component {
public:
    /// The cover, on an object of its own. It catches the pointer once a fade has ended with it opaque.
    Ref<Graphic> FakeBackground;
    /// Optional: the pop-up's content, which is transparent until its own fade begins.
    Ref<CanvasGroup> myCG;

    /// The cover's opacity runs from `to` to `from`. With `fadeAfterCanvas` the scene's fake fade runs
    /// first, the other way round, and takes as long.
    void FadeTo(float from, float to, float time, bool fadeAfterCanvas, FakeFadeCallback after = {});
    void FadeTo(float from, float to, float time, bool fadeAfterCanvas, float waitTime,
                FakeFadeCallback after);
    void WaitFor(float waitTime, Action act);
    /// Gives the cover the opacity 1 - `alpha`.
    void SetAlpha(float alpha);
    /// Makes the cover look like the scene's background.
    void SetBG();

protected:
    void OnEnable() override;

private:
    Routine fadeTo(float from, float to, float time, FakeFadeCallback after);
    void SetContentAlpha(float alpha);
};

}  // namespace game
