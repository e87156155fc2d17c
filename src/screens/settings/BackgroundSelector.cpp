/*
 * Builds the pop-up for choosing a background, and the template of its thumbnail buttons. The
 * pop-up is given two layouts, for portrait and for landscape, both made at build time. A layout
 * holds its scrolling view, the name of the button template and one grid for each category. The
 * grids start with just a caption; `BGSelectorPopUp` gets the template's name and the pages for
 * the buttons.
 */
#include "screens/settings/BackgroundSelector.h"

#include "engine/scene/Templates.h"
#include "engine/ui/ScrollView.h"
#include "game/presentation/BackgroundCanvas/BGSelectorItem.h"
#include "game/presentation/BackgroundCanvas/BGSelectorPopUp.h"
#include "screens/kit/Panels.h"
#include "screens/settings/BesideMenuBar.h"

namespace screens {
namespace {

using namespace theme;

// Used both to register the button and in the layouts, so that the two names cannot drift apart.
constexpr const char* kButtonTemplate = "BGSelectorItem";
constexpr float kCaptionHeight = 28;
constexpr float kCellGap = 4;
/// Between a thumbnail and the edge of its button, where the ring of the chosen one goes.
constexpr float kRingRoom = 6;
constexpr float kThumbnailRadius = 10;
/// Light, so that the chosen background can be judged around the panel.
constexpr Color kVeil = kScrim.WithAlpha(0.2f);
constexpr PanelOptions kPanel{.Width = 480, .LandscapeWidth = kBesideMenuBarWidth};

struct Shelf {
    BackgroundCategory Category;
    const char* Name;
    const char* Key;
};
// Their order is that of the pages, from top to bottom in portrait and side by side in landscape.
constexpr Shelf kShelves[] = {{BackgroundCategory::Solido, "Colours", "<BG_COLOURS>"},
                              {BackgroundCategory::Paisaje, "Landscapes", "<BG_LANDSCAPES>"},
                              {BackgroundCategory::Abstracto, "Patterns", "<BG_PATTERNS>"}};

void BuildButton(Object& root) {
    auto& item = root.Add<BGSelectorItem>();
    MakeButton(root).OnClick(&item, &BGSelectorItem::Click);
    item.ThumbnailImage = root.AddChild("Thumbnail").Stretch(Insets::All(kRingRoom)).Add<Image>();
    item.ThumbnailImage->Mode = ImageMode::Cover;
    // A rim in the panel's colour rounds the picture's corners off.
    Box(root.AddChild("Rim").Stretch(), kIvory, kThumbnailRadius + kRingRoom, kRingRoom + 0.5f);

    // Has nothing to draw: a button that is not chosen is just the thumbnail and its rim.
    item.NotSelectedLook = root.AddChild("NotSelected");
    Object& ring = root.AddChild("Selected").Stretch();
    Box(ring, kGreen, kThumbnailRadius + kRingRoom, 3.5f);
    Object& badge = ring.AddChild("Badge").Place(anchor::BottomRight, {-12, 12}, Vec2(30));
    Box(badge, kGold, kRound);
    Icon(badge, "check", kInk, 20);
    item.SelectedLook = ring;
}

Object& AddPage(Object& parent, const Shelf& shelf, int columns, Vec2 cell) {
    auto& grid = parent.AddChild(shelf.Name).Add<GridLayout>();
    grid.CellSize = cell;
    grid.Spacing = Vec2(kCellGap);
    grid.Constraint = GridLayout::Limit::FixedColumnCount;
    grid.ConstraintCount = columns;
    grid.Alignment = anchor::TopLeft;
    grid.Padding.top = kCaptionHeight;
    // The caption floats, so the grid does not take it for a cell; the padding above keeps the
    // first row clear of it.
    Floating(Aligned(Label(grid.Owner(), shelf.Key, kCaption), TextAlign::Left).Owner())
        .Place(anchor::TopLeft, {kRingRoom, 0}, {cell.x * columns - kRingRoom, kCaptionHeight});
    return grid.Owner();
}

/// The view is just high enough for four backgrounds to a category, and scrolls when there are more. In
/// landscape the three categories stand side by side, as wide as the panel.
BGSelectorPopUp::Layout AddLayout(Object& content, bool landscape) {
    constexpr float kPageGap = 22;
    // Six cells, two to each of the three pages. A page also has one gap between its columns, so
    // each cell gives up half a gap: 6 cells and 3 gaps of 4 fill what the two page gaps leave.
    constexpr float kLandscapeCell =
        (kPanel.LandscapeWidth - 2 * kPanelPadding - 2 * kPageGap) / 6 - kCellGap / 2;
    const Vec2 cell = landscape ? Vec2(kLandscapeCell, 90) : Vec2(101, 132);
    // Four backgrounds make two rows of two in landscape, 28 + 2 * 90 + 4 = 212 high. In portrait
    // they make one row, and the three pages need 3 * (28 + 132) = 480 and the two gaps between
    // them.
    const float height =
        landscape ? kCaptionHeight + 2 * cell.y + kCellGap : 3 * (kCaptionHeight + cell.y) + 2 * kGap;
    ScrollView& view = ScrollColumn(content, landscape ? "Landscape" : "Portrait");
    Object& pages = landscape ? EvenRow(*view.Content, "Pages", kPageGap) : *view.Content;

    BGSelectorPopUp::Layout layout{Sized(view.Owner(), {}, height), kButtonTemplate, pages};
    for (const Shelf& shelf : kShelves) {
        layout.Pages[shelf.Category] = AddPage(pages, shelf, landscape ? 2 : 4, cell);
    }
    return layout;
}

void BuildSelector(Object& root) {
    auto& selector = root.Add<BGSelectorPopUp>();
    selector.AndroidBackClosable = true;
    const PopUpFrame frame = MakePopUp(root, kPanel);
    KeepClearOfMenuBar(frame);
    frame.Outside.Owner().Get<Image>()->Tint = kVeil;
    frame.Outside.OnClick.Add(&selector, &BGSelectorPopUp::ClosePopUp);
    Title(frame.Content, "<THEME>");
    CloseButton(frame.Content).OnClick(&selector, &BGSelectorPopUp::ClosePopUp);
    selector.UIAnimPanel = frame.Animation;
    selector.Portrait = AddLayout(frame.Content, false);
    selector.Landscape = AddLayout(frame.Content, true);
}

}  // namespace

void RegisterBackgroundSelector() {
    Templates::Register(kButtonTemplate, BuildButton);
    Templates::Register("BGSelectorPopUp", BuildSelector);
}

}  // namespace screens
