#include "screens/map/LevelMap.h"

#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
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

/// Of a picture that does not fill the page: a copy of it that does, dimmed to a backdrop.
constexpr Color kBackdropTint = Color::Hex(0x6E7587);
/// Between a tile and the edge of the screen or the controls.
constexpr float kTileClearance = 6;
/// At least so much of the backdrop shows at either side of a picture that does not reach them, so that
/// it reads as a mat and not as a gap.
constexpr float kMat = 14;
constexpr float kArtShadowBlur = 12;
/// The step by which a picture shrinks from covering its page until every tile is clear.
constexpr float kShrinkStep = 0.99f;

/// Keeps the pictures of a set of pages in their own shape on a page of any shape, and the trail and the
/// tiles on their spots in them. Each picture covers its page, centred or shifted as far as its overflow
/// lets it, unless that leaves a tile at the screen's edge or under the map's controls; then the pictures
/// shrink until every tile is clear, over a dimmed copy that covers the page. All pictures of a set keep
/// one size, so that each page can prepare its neighbours' pictures at its own.
class PageArt : public Component {
public:
    struct PageParts {
        Ref<Object> Page, Backdrop, Shadow, Picture, Art;
        Ref<MapLine> Trail;
        std::vector<Vec2> Tiles;
    };
    std::vector<PageParts> Pages;
    /// Of the pictures, width over height.
    float Aspect = 1;

protected:
    void OnEnable() override { Arrange(); }
    void OnAnimate() override {
        if (Shape() != arranged_) Arrange();
    }

private:
    struct Fit {
        Vec2 size{0}, offset{0};
    };

    std::array<float, 8> Shape() const {
        const Vec2 page = Pages.empty() ? Vec2(0) : Pages.front().Page->Size();
        const Rect safe = Screen::SafeArea();
        return {page.x, page.y, Screen::Size().x, Screen::Size().y, safe.x, safe.y, safe.width, safe.height};
    }

    /// Where the tiles' centres may be, in the units of a page of that size.
    static Rect ClearArea(Vec2 page) {
        const Vec2 screen = Screen::Size();
        const float pixels = screen.y / page.y;
        Vec2 reference = kReference;
        if (screen.x > screen.y) std::swap(reference.x, reference.y);
        const Vec2 controlsScale = screen / reference;
        const float band = MapControlsBand() * std::min(controlsScale.x, controlsScale.y) / pixels;
        const Rect safe = Screen::SafeArea();
        const Vec2 low = safe.Min() / pixels, high = page - (screen - safe.Max()) / pixels;
        const Insets reach = MapTileReach();
        return Rect::Between(low + Vec2(reach.left, band + reach.bottom) + kTileClearance,
                             high - Vec2(reach.right, band + reach.top) - kTileClearance);
    }

    /// The offset nearest the middle within the picture's overflow that keeps every tile clear, if any.
    std::optional<Vec2> Offset(Vec2 page, Vec2 size, const Rect& clear) const {
        const Vec2 slack = glm::max(size - page, Vec2(0)) / 2.f;
        Vec2 low = -slack, high = slack;
        for (const PageParts& art : Pages) {
            for (const Vec2 tile : art.Tiles) {
                const Vec2 spot = page / 2.f + (tile - anchor::Center) * size;
                low = glm::max(low, clear.Min() - spot);
                high = glm::min(high, clear.Max() - spot);
            }
        }
        if (low.x > high.x || low.y > high.y) return std::nullopt;
        return glm::clamp(Vec2(0), low, high);
    }

    Fit Fitted(Vec2 page) const {
        const float cover = std::max(page.y, page.x / Aspect);
        const float smallest = std::min(page.y, page.x / Aspect) / 2;
        const Rect clear = ClearArea(page);
        for (float height = cover; height > smallest; height *= kShrinkStep) {
            const Vec2 size(Aspect * height, height);
            const auto matted = [&](int axis) {
                return size[axis] >= page[axis] - 0.5f || page[axis] - size[axis] >= 2 * kMat;
            };
            if (!matted(0) || !matted(1)) continue;
            if (const auto offset = Offset(page, size, clear)) return {size, *offset};
        }
        // No size clears them all on so odd a screen: the picture as large as fits.
        return {Vec2(Aspect, 1) * smallest * 2.f, Vec2(0)};
    }

    void Arrange() {
        arranged_ = Shape();
        const Vec2 page = arranged_[1] > 0 && arranged_[3] > 0 ? Vec2(arranged_[0], arranged_[1]) : Vec2(0);
        if (page.x <= 0 || Aspect <= 0) return;
        const Fit fit = Fitted(page);
        const bool covers = fit.size.x >= page.x - 0.5f && fit.size.y >= page.y - 0.5f;
        const Vec2 backdrop = Vec2(Aspect, 1) * std::max(page.y, page.x / Aspect);
        for (const PageParts& art : Pages) {
            art.Picture->Place(anchor::Center, fit.offset, fit.size);
            art.Art->Place(anchor::Center, fit.offset, fit.size);
            art.Backdrop->Place(anchor::Center, {0, 0}, backdrop);
            art.Backdrop->SetActive(!covers);
            art.Shadow->Place(anchor::Center, fit.offset, fit.size + 2 * kArtShadowBlur);
            art.Shadow->SetActive(!covers);
            art.Trail->ResetTheLineOnEnable();
        }
    }

    std::array<float, 8> arranged_{};
};

Image& AddArtImage(Object& parent, std::string name, const Sprite& picture) {
    auto& image = parent.AddChild(std::move(name)).Add<Image>();
    image.Picture = picture;
    return image;
}

/// Under the picture, a backdrop that fills what it leaves of the page and its shadow, all cut to the page.
PageArt::PageParts AddPicture(Object& page, const Sprite& picture) {
    // A stretched page's width is rounded down, which must not open a gap at the screen's edge.
    Object& object = page.AddChild("Image").Stretch(Insets::Sides(-1, 0));
    object.Add<Canvas>().SortingOrder = 4;
    auto& base = object.Add<Image>();
    base.Tint = kInk;
    base.CatchesPointer = true;

    Object& frame = object.AddChild("Frame").Stretch();
    frame.Add<ClipRect>();
    Image& backdrop = AddArtImage(frame, "Backdrop", picture);
    backdrop.Tint = kBackdropTint;
    auto& shadow = frame.AddChild("Shadow").Add<Image>();
    shadow.Picture = Sprite::SoftBox(0, kArtShadowBlur);
    shadow.Mode = ImageMode::Sliced;
    shadow.Tint = kShadow;
    Image& shown = AddArtImage(frame, "Picture", picture);

    // Off the screen until the page slides.
    Object& edge =
        object.AddChild("EdgeShadow").Place(anchor::Left, {-kEdgeShadowWidth, 0}, {kEdgeShadowWidth, 0});
    edge.AnchorMin.y = 0;
    edge.AnchorMax.y = 1;
    edge.Add<Image>().Picture = Sprite::Load("map/page_edge");
    // Off the screen too, unless the free scroll shows the page before: then this one seems laid on it.
    Object& top =
        object.AddChild("TopShadow").Place(anchor::Top, {0, kEdgeShadowWidth}, {0, kEdgeShadowWidth});
    top.AnchorMin.x = 0;
    top.AnchorMax.x = 1;
    top.Add<Image>().Picture = Sprite::Load("map/page_top_edge");
    return {.Page = page, .Backdrop = backdrop.Owner(), .Shadow = shadow.Owner(), .Picture = shown.Owner()};
}

MapLine& AddTrail(Object& art, const std::vector<Vec2>& path, Vec2 size) {
    Object& trail = art.AddChild("Trail").Stretch();
    auto& line = trail.Add<LineGraphic>();
    line.Tint = kTrailDots;
    line.Thickness = 7;
    line.DashSpacing = 17;
    auto& spline = trail.Add<CatmullRomSpline>();
    for (const Vec2 point : path) spline.points.push_back((point - anchor::Center) * size);
    auto& shape = trail.Add<MapLine>();
    shape.OriginalResolution = size;
    auto& motion = trail.Add<MapLineAnimated>();
    motion.Animate = true;
    motion.speed = 10;
    return shape;
}

void AddTiles(Object& art, const std::vector<Vec2>& centers, int firstTile) {
    auto& panel = art.AddChild("Tiles").Stretch().Add<TileButtonsPanel>();
    auto& range = panel.Owner().Add<TileButtonsPanel_EditorHelper>();
    range.StartNumber = firstTile;
    range.NumberOfTiles = static_cast<int>(centers.size());
    for (int index = 0; index < range.NumberOfTiles; ++index) {
        TileButtonSlate& tile = AddMapTile(panel.Owner(), firstTile + index);
        tile.Owner().AnchorMin = tile.Owner().AnchorMax = centers[index];
        panel.TileList.emplace_back(tile);
    }
}

/// `size` is in the theme's units. The trail and the tiles lie in the picture's rectangle, which `PageArt`
/// keeps.
PageArt::PageParts AddPage(Object& set, std::string name, const MapPage& art, Vec2 size, int firstTile) {
    Object& page = set.AddChild(std::move(name), false);
    page.SizeDelta = size;
    page.Scale = Vec2(kPageWorldHeight / size.y);
    auto& canvas = page.Add<Canvas>();
    canvas.Mode = CanvasMode::World;
    canvas.SortingOrder = 6;

    PageArt::PageParts parts = AddPicture(page, art.Picture);
    parts.Art = page.AddChild("Art").Place(anchor::Center, {0, 0}, size);
    parts.Trail = AddTrail(*parts.Art, art.Path, size);
    AddTiles(*parts.Art, art.Tiles, firstTile);
    parts.Tiles = art.Tiles;
    auto& tileCanvas = page.Add<TileCanvas>();
    tileCanvas.MoneyPositionRT =
        page.AddChild("MoneyPosition").Place(anchor::TopRight, Vec2(-kTouchTarget), {0, 0});
    return parts;
}

/// So that the first frame of a page turn finds the next picture ready, as the pictures of a set are the
/// same size.
void PrepareNeighbours(const std::vector<PageArt::PageParts>& pages, const std::vector<MapPage>& arts) {
    for (std::size_t index = 0; index < pages.size(); ++index) {
        for (const Object* art : {pages[index].Picture.Get(), pages[index].Backdrop.Get()}) {
            auto& upcoming = art->Get<Image>()->Upcoming;
            if (index > 0) upcoming.push_back(arts[index - 1].Picture);
            if (index + 1 < arts.size()) upcoming.push_back(arts[index + 1].Picture);
        }
    }
}

/// In a column, as free scrolling needs them; the fixed mode stacks them when it starts.
LevelsMenuScrollManager::Pages AddPages(Object& set, const std::vector<MapPage>& arts, Vec2 size) {
    auto& layout = set.Add<PageArt>();
    if (!arts.empty()) layout.Aspect = arts.front().Picture.Size().x / arts.front().Picture.Size().y;
    LevelsMenuScrollManager::Pages pages;
    int firstTile = 1;
    for (const MapPage& art : arts) {
        layout.Pages.push_back(
            AddPage(set, "Page " + std::to_string(pages.size() + 1), art, size, firstTile));
        Object& page = *layout.Pages.back().Page;
        page.Position.y = -kPageWorldHeight * static_cast<float>(pages.size());
        pages.emplace_back(*page.Get<TileCanvas>());
        firstTile += static_cast<int>(art.Tiles.size());
    }
    PrepareNeighbours(layout.Pages, arts);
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
