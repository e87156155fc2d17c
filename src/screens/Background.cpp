/*
 * Builds the background picture, a second picture for transitions and four edge borders, and hands
 * them to `BackgroundCanvas` through its fields. `AddBackground` wraps this in a root with its own
 * camera and a `BG_Controller`, while `ShowBackgroundOn` alone fills an object that the caller
 * provides.
 */
#include "screens/Background.h"

#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "game/presentation/BackgroundCanvas/BG_Controller.h"
#include "game/presentation/BackgroundCanvas/BackgroundCanvas.h"

namespace screens {
namespace {

using namespace game;

/// Below the depth of every scene's own camera.
constexpr int kCameraDepth = -100;
/// Shown until the catalogue has arrived.
constexpr const char* kFirstPicture = "backgrounds/felt_green";
/// How much of the screen a faded border covers.
constexpr float kBorderShare = 0.2f;

Image& AddPicture(Object& object) {
    Image& image = object.Stretch().Add<Image>();
    image.Mode = ImageMode::Cover;
    return image;
}

Object& AddBorder(Object& canvas, const std::string& side, Vec2 anchorMin, Vec2 anchorMax) {
    Object& border = canvas.AddChild("Border_" + side, false);
    border.AnchorMin = anchorMin;
    border.AnchorMax = anchorMax;
    border.Add<Image>().Picture = Sprite::Load("backgrounds/border_" + side);
    return border;
}

}  // namespace

void ShowBackgroundOn(Object& object) {
    auto& view = object.Add<BackgroundCanvas>();
    view.background = AddPicture(object.AddChild("Picture"));
    view.background->Picture = Sprite::Load(kFirstPicture);
    Object& transition = object.AddChild("Transition", false);
    view.backgroundTransition = AddPicture(transition);
    view.canvasGroupTransition = transition.Add<CanvasGroup>();

    // Anchors are shares of the parent, with y counted from the bottom. On a canvas of 540 by 960
    // the top border spans y from 768 to 960 and the left one x from 0 to 108, so the borders
    // overlap in the corners.
    view.TopBorder = AddBorder(object, "top", {0, 1 - kBorderShare}, {1, 1});
    view.BottomBorder = AddBorder(object, "bottom", {0, 0}, {1, kBorderShare});
    view.LeftBorder = AddBorder(object, "left", {0, 0}, {kBorderShare, 1});
    view.RightBorder = AddBorder(object, "right", {1 - kBorderShare, 0}, {1, 1});
}

void AddBackground(Object& sceneRoot) {
    Object& root = sceneRoot.AddChild("Background", false);
    Camera& camera = root.Add<Camera>();
    camera.Depth = kCameraDepth;
    camera.DrawsWorld = false;

    Object& canvas = root.AddChild("BackgroundCanvas");
    Canvas& surface = canvas.Add<Canvas>();
    surface.Mode = CanvasMode::Camera;
    surface.RenderCamera = camera;
    ShowBackgroundOn(canvas);
    root.Add<BG_Controller>().BG = canvas;
    // Stays last: `ShowBackgroundOn` needs an object that is not active yet, and `BG_Controller`
    // should have its `BG` by the time the root comes alive.
    root.SetActive(true);
}

}  // namespace screens
