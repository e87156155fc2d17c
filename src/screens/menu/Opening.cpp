#include "screens/menu/Opening.h"

#include "engine/App.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "game/foundation/Packeter/ZorvanController.h"
#include "game/progression/GameFlow/Canvas_Template.h"
#include "game/progression/GameFlow/LoadingAnimScript.h"
#include "game/progression/GameFlow/LoadingScreenManager.h"
#include "game/toolkit/ui/FadePopUp.h"
#include "screens/Background.h"
#include "screens/kit/Layouts.h"
#include "screens/kit/Pictures.h"
#include "screens/menu/Stage.h"

namespace screens {
namespace {

using namespace theme;

/// Holds a picture back from the first frame, which shows what lies behind it, and has it rasterised
/// meanwhile off the main thread. The splash's emblem takes longer than a frame to rasterise, and the first
/// picture of the game would wait for it; a frame later most of that is done.
class FromSecondFrame : public Component {
protected:
    void OnEnable() override {
        Image& image = *Owner().Get<Image>();
        if (!picture_) {
            picture_ = std::exchange(image.Picture, {});
            tint_ = std::exchange(image.Tint, image.Tint.WithAlpha(0));
            image.Upcoming.push_back(picture_);
            firstFrame_ = Time::Frame();
        }
        engine::App::WakeIn(0);
    }

    void OnUpdate() override {
        if (!picture_ || Time::Frame() == firstFrame_) return;
        Image& image = *Owner().Get<Image>();
        image.Picture = std::exchange(picture_, {});
        image.Tint = tint_;
        std::erase(image.Upcoming, image.Picture);
    }

private:
    Sprite picture_;
    Color tint_;
    std::uint64_t firstFrame_ = 0;
};

/// The emblem is there from the second frame; the name follows, once its language is known.
void AnimateSplash(Object& canvas, const Stage& stage) {
    constexpr float kDelay = 0.1f, kSeconds = 0.45f;
    auto& splash = canvas.Add<Canvas_Template>();
    stage.Name.Add<CanvasGroup>().Alpha = 0;
    const Curve appear{{kDelay, 0}, {kSeconds, 1, Ease::Out}};

    auto& animator = canvas.Add<Animator>();
    animator.AddParameter("start");
    animator.Layers = {{{{"wait"},
                         {"appear",
                          kSeconds,
                          {Track::Alpha(stage.Name, appear)},
                          {{kSeconds, [&splash] { splash.FinishAnimation(); }}}}},
                        {{"wait", "appear", {{"start", true}}}}}};
}

void BuildSplash(Object& root) {
    root.AddChild("ZorvanController").Add<ZorvanController>();
    root.AddChild("Camera").Add<Camera>();
    AddBackground(root);
    // Above the loading screen, which fades in unnoticed behind it.
    Object& canvas = root.AddChild("Splash");
    MakeCanvas(canvas, CanvasMode::Overlay, order::kLoadingOverlay + 1);
    const Stage stage = AddStage(SafeArea(canvas));
    stage.Emblem.Add<FromSecondFrame>();
    AnimateSplash(canvas, stage);
}

void BuildLoadingScreen(Object& root) {
    Object& host = root.AddChild("LoadingScreenManager");
    Object& canvas = host.AddChild("LoadingScreen");
    MakeCanvas(canvas, CanvasMode::Overlay, order::kLoadingOverlay);
    Object& backdrop = canvas.AddChild("Backdrop").Stretch();
    backdrop.Add<Graphic>().CatchesPointer = true;
    ShowBackgroundOn(backdrop);
    const Stage stage = AddStage(SafeArea(canvas));
    canvas.Add<LoadingAnimScript>().LoadingAnim = Icon(stage.Spot, "spinner", kIvory, 44).Owner();

    auto& fade = host.Add<FadePopUp>();
    fade.myCG = canvas.Add<CanvasGroup>();
    auto& manager = host.Add<LoadingScreenManager>();
    manager.SceneThings = canvas;
    manager.fadePopUp = fade;
}

}  // namespace

void RegisterOpening() {
    Scenes::Register("Splash", BuildSplash);
    Scenes::Register("LoadingScene", BuildLoadingScreen);
}

}  // namespace screens
