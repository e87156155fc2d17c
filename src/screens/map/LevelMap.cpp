#include "screens/map/LevelMap.h"

#include "engine/render/Camera.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Canvas.h"
#include "game/progression/levelmap/MapLine.h"
#include "game/progression/levelmap/MapLineAnimated.h"
#include "game/toolkit/ui/ResolutionChecker.h"
#include "game/toolkit/ui/TouchManager.h"
#include "screens/map/LevelPopUp.h"
#include "screens/map/MapControls.h"
#include "screens/map/MapPages.h"
#include "screens/map/MapTile.h"

namespace screens {
namespace {

using namespace theme;

constexpr float kPageWorldHeight = LevelsMenuScrollManager::PAGE_HEIGHT_WIDTH;
constexpr float kPageTurnSeconds = 0.24f;
constexpr float kEdgeShadowWidth = 36;
constexpr Color kTrailDots = Color::Hex(0x4A2C12, 0.62f);

Image& AddPicture(Object& page, const Sprite& picture) {
    // A stretched page's width is rounded down, which must not open a gap at the screen's edge.
    Object& object = page.AddChild("Image").Stretch(Insets::Sides(-1, 0));
    object.Add<Canvas>().SortingOrder = 4;
    auto& image = object.Add<Image>();
    image.Picture = picture;
    image.CatchesPointer = true;

    // Off the screen until the page slides.
    Object& shadow =
        object.AddChild("EdgeShadow").Place(anchor::Left, {-kEdgeShadowWidth, 0}, {kEdgeShadowWidth, 0});
    shadow.AnchorMin.y = 0;
    shadow.AnchorMax.y = 1;
    shadow.Add<Image>().Picture = Sprite::Load("map/page_edge");
    return image;
}

void AddTrail(Object& page, const std::vector<Vec2>& path, Vec2 size) {
    Object& trail = page.AddChild("Trail").Stretch();
    auto& line = trail.Add<LineGraphic>();
    line.Tint = kTrailDots;
    line.Thickness = 7;
    line.DashSpacing = 17;
    auto& spline = trail.Add<CatmullRomSpline>();
    for (const Vec2 point : path) spline.points.push_back((point - anchor::Center) * size);
    trail.Add<MapLine>().OriginalResolution = size;
    auto& motion = trail.Add<MapLineAnimated>();
    motion.Animate = true;
    motion.speed = 10;
}

void AddTiles(Object& page, const std::vector<Vec2>& centers, int firstTile) {
    auto& panel = page.AddChild("Tiles").Stretch().Add<TileButtonsPanel>();
    auto& range = panel.Owner().Add<TileButtonsPanel_EditorHelper>();
    range.StartNumber = firstTile;
    range.NumberOfTiles = static_cast<int>(centers.size());
    for (int index = 0; index < range.NumberOfTiles; ++index) {
        TileButtonSlate& tile = AddMapTile(panel.Owner(), firstTile + index);
        tile.Owner().AnchorMin = tile.Owner().AnchorMax = centers[index];
        panel.TileList.emplace_back(tile);
    }
}

/// `size` is in the theme's units.
TileCanvas& AddPage(Object& set, std::string name, const MapPage& art, Vec2 size, int firstTile) {
    Object& page = set.AddChild(std::move(name), false);
    page.SizeDelta = size;
    page.Scale = Vec2(kPageWorldHeight / size.y);
    auto& canvas = page.Add<Canvas>();
    canvas.Mode = CanvasMode::World;
    canvas.SortingOrder = 6;

    AddPicture(page, art.Picture);
    AddTrail(page, art.Path, size);
    AddTiles(page, art.Tiles, firstTile);
    auto& tileCanvas = page.Add<TileCanvas>();
    tileCanvas.MoneyPositionRT =
        page.AddChild("MoneyPosition").Place(anchor::TopRight, Vec2(-kTouchTarget), {0, 0});
    return tileCanvas;
}

/// So that the first frame of a page turn finds the next picture ready, as the pages are the same size.
void PrepareNeighbours(const LevelsMenuScrollManager::Pages& pages, const std::vector<MapPage>& arts) {
    for (std::size_t index = 0; index < pages.size(); ++index) {
        auto& upcoming = pages[index]->Owner().Child("Image")->Get<Image>()->Upcoming;
        if (index > 0) upcoming.push_back(arts[index - 1].Picture);
        if (index + 1 < arts.size()) upcoming.push_back(arts[index + 1].Picture);
    }
}

/// In a column, as free scrolling needs them; the fixed mode stacks them when it starts.
LevelsMenuScrollManager::Pages AddPages(Object& set, const std::vector<MapPage>& arts, Vec2 size) {
    LevelsMenuScrollManager::Pages pages;
    int firstTile = 1;
    for (const MapPage& art : arts) {
        TileCanvas& page = AddPage(set, "Page " + std::to_string(pages.size() + 1), art, size, firstTile);
        page.Owner().Position.y = -kPageWorldHeight * static_cast<float>(pages.size());
        pages.emplace_back(page);
        firstTile += static_cast<int>(art.Tiles.size());
    }
    PrepareNeighbours(pages, arts);
    return pages;
}

LevelsMenuScrollManager& AddScrollingCamera(Object& scene) {
    Object& camera = scene.AddChild("Camera");
    camera.Add<Camera>().OrthographicSize = kPageWorldHeight / 2;
    auto& scroller = camera.Add<LevelsMenuScrollManager>();
    scroller.Fixed_PageTurnSpeed = kPageTurnSeconds;
    scroller.Max_Portrait_Zoom = scroller.Max_Landscape_Zoom = kPageWorldHeight / 2;
    scroller.Min_Portrait_Zoom = scroller.Min_Landscape_Zoom = kPageWorldHeight / 4;
    scroller.LerpSpeed = 3;
    scroller.InertiaThreshold = 0.1f;
    return scroller;
}

/// A short drag at any speed turns the page, as soon as it is long enough.
void AddSwipes(Object& scene) {
    auto& swipes = scene.AddChild("Swipes").Add<TouchManager>();
    swipes.Mode = TouchManagerMode::OnlySwipe;
    swipes.ContinuousSwipeCheck = true;
    swipes.CheckSwipeAfterFrames = 1;
    swipes.minSwipeLength = 1.2f;
}

void BuildLevelMap(Object& root) {
    const auto pages = Resources::Load<MapPages>(MapPages::kResourceName);
    if (!pages) throw std::runtime_error("The level map's pages are missing");

    root.Add<ResolutionChecker_FireInitEvents>();
    auto& manager = root.AddChild("Manager").Add<LevelsMenuManager>();
    LevelsMenuScrollManager& scroller = AddScrollingCamera(root);
    scroller.TileCanvases_Portrait = AddPages(root.AddChild("Portrait"), pages->Portrait, kReference);
    scroller.TileCanvases_Landscape =
        AddPages(root.AddChild("Landscape"), pages->Landscape, {kReference.y, kReference.x});
    AddSwipes(root);
    AddMapControls(root, manager, scroller, pages->Names);
    AddLevelPopUp(root);
}

}  // namespace

void RegisterLevelMap() {
    Scenes::Register("LevelsMenu", BuildLevelMap);
    RegisterLevelButton();
}

}  // namespace screens
