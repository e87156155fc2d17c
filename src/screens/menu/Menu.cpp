/*
 * Builds the menu scene: a camera, a background, the controller and one canvas with everything the
 * player sees. The controller is created before the canvas because the helpers bind their buttons
 * to it and store in it the objects it works with, such as the next level's label and the welcome
 * panel. What moves with the screen's shape is placed in OnShape callbacks, so the same objects
 * serve portrait and landscape.
 */
#include "screens/menu/Menu.h"

#include "engine/render/Camera.h"
#include "game/foundation/BasicTools/VersionCode.h"
#include "game/foundation/Linker/Cookies.h"
#include "game/progression/GameFlow/MenuController.h"
#include "game/toolkit/ui/FadeCanvas.h"
#include "game/toolkit/ui/ResolutionChecker.h"
#include "screens/Background.h"
#include "screens/economy/CoinBalance.h"
#include "screens/kit/Dropdowns.h"
#include "screens/kit/Panels.h"
#include "screens/menu/Stage.h"

namespace screens {
namespace {

using namespace theme;
using menu::kBarThickness, menu::kSideBarThickness;

// The bar's length along the bottom in portrait (x), and down the side in landscape (y).
constexpr Vec2 kBarLength{kReference.x - 2 * kMargin, kReference.x - 4 * kMargin};
constexpr float kBarRadius = 26;

void AddPlayButton(Object& spot, MenuController& menu) {
    Object& play = Column(spot, "Play", -4, Insets::Sides(28, 4)).Stretch();
    Box(play, kGold, kRound);
    MakeButton(play).OnClick(&menu, [&menu] { menu.PlayButtonClicked(0); });
    Label(play, "<PLAY>", kTitle);
    menu.NextLevelLabel = Label(play, "<LEVEL_N>", kCaption.Sized(18).In(kInk));
    menu.NextLevelLabel->Owner().Name = "NextLevel";
}

void AddLevelSelector(Object& spot, MenuController& menu) {
    // Anchored to the spot's bottom edge with its pivot at the top, the selector hangs kGap below
    // the play button, which fills the spot. Its list unfolds upwards, over that button.
    Object& holder = Column(spot, "LevelSelector").Place(anchor::Bottom, {0, -kGap}, {240, kTouchTarget});
    holder.Pivot = anchor::Top;
    menu.LevelsDropDownPanel = holder;
    menu.LevelsDropDown = AddDropdown(holder, "Levels", Unfolds::Up, 5.5f * kTouchTarget);
}

/// Along the bottom, or in landscape down the right side, like the card table's.
void AddBar(Object& area, MenuController& menu) {
    Object& bar = EvenRow(area, "Bar", 0, Insets::All(6));
    Box(bar, kGlass, kBarRadius);
    // The controller keeps the button's root, the whole button with icon and caption, not just the
    // part that is pressed.
    menu.GoToMapButton =
        BarButton(bar, "Map", "map", "<MAP>").OnClick(&menu, &MenuController::LoadLevelsMenuDirectly).Root;
    BarButton(bar, "Roulette", "roulette", "<ROULETTE>", kGold)
        .OnClick(&menu, &MenuController::ShowRouletteUI);
    BarButton(bar, "Shop", "shop", "<SHOP>", kGold).OnClick(&menu, &MenuController::ShowMarketUI);
    BarButton(bar, "Backgrounds", "theme", "<THEME>").OnClick(&menu, &MenuController::ShowBackgrounds);
    BarButton(bar, "Settings", "settings", "<SETTINGS>").OnClick(&menu, &MenuController::ShowSettings);
    // Direction and rectangle have to change together: a row of kBarLength.x by kBarThickness
    // turns into a column of kSideBarThickness by kBarLength.y.
    OnShape(bar, [&bar](bool landscape) {
        using enum LinearLayout::Direction;
        bar.Get<LinearLayout>()->Flow = landscape ? Column : Row;
        if (landscape) {
            bar.Place(anchor::Right, {-kMargin, 0}, {kSideBarThickness, kBarLength.y});
        } else {
            bar.Place(anchor::Bottom, {0, kMargin}, {kBarLength.x, kBarThickness});
        }
    });
}

void AddBalance(Object& area, MenuController& menu) {
    // The balance is itself a button, and leads to the same market as the bar's Shop.
    MakeButton(Pin(CoinBalance(area), anchor::TopLeft, {kMargin, -kMargin}))
        .OnClick(&menu, &MenuController::ShowMarketUI);
}

void AddVersion(Object& area) {
    Object& tag = Row(area, "Version", 0, Insets::Sides(12, 3));
    Box(tag, kGlass, kRound);
    tag.Add<ContentSizeFitter>().FitWidth = true;
    ValueLabel(tag, "VersionText", kBarLabel).Owner().Add<VersionCode>();
    OnShape(tag, [&tag](bool landscape) {
        // Place takes a size as well as a position, so the present one is passed back in: the
        // width comes from the fitter and follows the text.
        tag.Place(landscape ? anchor::BottomLeft : anchor::TopRight,
                  landscape ? Vec2(kMargin) : Vec2(-kMargin, -kMargin - 10), tag.SizeDelta);
    });
}

void AddCookiesBanner(Object& area, Cookies& cookies) {
    Object& banner = Row(area, "CookiesBanner", 10, {.top = 10, .right = 12, .bottom = 10, .left = 20});
    // Keeps presses on the banner's text from reaching what lies behind it.
    Box(banner, kIvory, kBarRadius).CatchesPointer = true;
    banner.Add<ContentSizeFitter>();
    Flexible(Aligned(Wrapping(Label(banner, "<COOKIES_NOTICE>", kBody.Sized(16))), TextAlign::Left).Owner());
    IconButton(banner, "CookiesInfo", "info", look::kSecondary).OnClick(&cookies, &Cookies::OpenCookiesURL);
    Sized(
        TextButton(banner, "CookiesOk", "<OK>", look::kGreen).OnClick(&cookies, &Cookies::CloseCookies).Root,
        116, kTouchTarget);
    OnShape(banner, [&banner](bool landscape) {
        // In portrait the banner has to clear the bar: a margin under the bar, the bar's thickness
        // and a margin above it. In landscape the bar is at the side, so one margin is enough.
        // Only the width is set here; the height is passed back unchanged.
        banner.Place(anchor::Bottom, {0, landscape ? kMargin : kBarThickness + 2 * kMargin},
                     {landscape ? 640 : kBarLength.x, banner.SizeDelta.y});
    });
    // The banner starts hidden. Cookies sits on an object of its own, so it isn't switched off
    // along with the banner it holds.
    banner.SetActive(false);
    cookies.CookiesGO = banner;
}

void AddWelcome(Object& canvas, MenuController& menu) {
    // A child of the canvas and not of its safe area, so that the scrim isn't confined to that
    // area; only the panel is. It starts inactive, and BuildMenu adds it last, after everything it
    // has to cover.
    Object& welcome = canvas.AddChild("Welcome", false);
    MakeScrim(welcome);
    Object& content = AddPanel(SafeArea(welcome)).Content;
    Art(content, "brand/welcome", {240, 160});
    Title(content, "<WELCOME>");
    TextButton(content, "WelcomeOk", "<CONTINUE>", look::kPrimary)
        .OnClick(&menu, &MenuController::CloseShowNewProfile);
    menu.NewProfilePanel = welcome;
}

void BuildMenu(Object& root) {
    root.AddChild("Camera").Add<Camera>();
    root.AddChild("ResolutionEvents").Add<ResolutionChecker_FireInitEvents>();
    AddBackground(root);
    auto& menu = root.AddChild("MenuController").Add<MenuController>();

    Object& canvas = root.AddChild("MenuCanvas");
    MakeCanvas(canvas, CanvasMode::Camera, order::kSceneInterface);
    // The group is on the canvas itself, so a fade takes in the whole menu at once.
    canvas.Add<FadeCanvas>().myCG = canvas.Add<CanvasGroup>();
    Object& area = SafeArea(canvas);
    const Stage stage = AddStage(area);
    AddPlayButton(stage.Spot, menu);
    AddLevelSelector(stage.Spot, menu);
    AddBar(area, menu);
    AddBalance(area, menu);
    AddVersion(area);
    AddCookiesBanner(area, root.AddChild("Cookies").Add<Cookies>());
    AddWelcome(canvas, menu);
}

}  // namespace

void RegisterMenu() {
    Scenes::Register("Menu", BuildMenu);
}

}  // namespace screens
