/*
 * Lays the fixed controls over the map: a way back, a pill with the page's name at the top and a
 * pager at the bottom. The buttons call the manager and the scroller directly. Nothing reports
 * back from there: `PageIndicator` asks the scroller for its current page at each animation step,
 * so a swipe shows in the name and the dots just as a button does. The sizes here also decide
 * `MapControlsBand`, by which the pages and the level pop-up keep clear of the controls.
 */
#include "screens/map/MapControls.h"

#include "screens/kit/Buttons.h"
#include "screens/kit/Labels.h"
#include "screens/kit/Layouts.h"
#include "screens/kit/Pictures.h"

namespace screens {
namespace {

using namespace theme;

constexpr float kBarHeight = 56;
constexpr float kDotSize = 12;
/// Darker than glass, all but opaque, for white text and dots over snow, sky and the level markers.
constexpr ButtonLook kOnPage{kGlass.WithAlpha(0.9f), kWhite};
constexpr Color kDot = kWhite.WithAlpha(0.55f);

/// Shows the name and the lit dot of the scroller's current page, in either mode.
class PageIndicator : public Component {
public:
    // What stands for one page. Its index in `Marks` is the page's index in the scroller, so the
    // names must come in the order of the pages.
    struct Mark {
        Ref<Object> Name, LitDot;
    };
    Ref<LevelsMenuScrollManager> Scroller;
    std::vector<Mark> Marks;

protected:
    void OnAnimate() override {
        for (int page = 0; page < std::ssize(Marks); ++page) {
            // Every mark is set, not just the one that changed, so no earlier page stays lit. An
            // index outside the list hides them all.
            Marks[page].Name->SetActive(page == Scroller->currentPageIndex());
            Marks[page].LitDot->SetActive(page == Scroller->currentPageIndex());
        }
    }
};

/// A pill as wide as what it holds, in the middle of an edge.
Object& Pill(Object& area, std::string name, Vec2 edge, float padding) {
    Object& pill = Row(area, std::move(name), kGap, Insets::Sides(padding, 0));
    // The offset points inwards from either edge. The width of 0 is a start that the fitter
    // replaces; the height stays `kBarHeight`, since the fitter leaves it alone.
    pill.Place(edge, {0, edge == anchor::Top ? -kMargin : kMargin}, {0, kBarHeight});
    auto& fitter = pill.Add<ContentSizeFitter>();
    fitter.FitWidth = true;
    fitter.FitHeight = false;
    // Catches the pointer so that a press between the buttons does not fall through to the page.
    Box(pill, kOnPage.Face, kRound).CatchesPointer = true;
    return pill;
}

/// Answers the part that lights it.
Object& AddDot(Object& row) {
    Object& dot = Sized(row.AddChild("Dot"), kDotSize, kDotSize);
    Box(dot, kDot, kRound);
    // The negative insets let the lit part stand out by 3 on each side, 18 across over a dot of
    // 12. As a child of the dot it takes no room in the row, so the dots keep their places when
    // the page changes.
    return Box(dot.AddChild("Lit").Stretch(Insets::All(-3)), kGold, kRound).Owner();
}

}  // namespace

float MapControlsBand() {
    // The distance from the edge to the far side of a pill, as `Pill` places it; a change there
    // must be made here too.
    return kMargin + kBarHeight;
}

void AddMapControls(Object& scene, LevelsMenuManager& manager, LevelsMenuScrollManager& scroller,
                    const std::vector<std::string>& pageNames) {
    Object& canvas = scene.AddChild("Controls");
    MakeCanvas(canvas, CanvasMode::Camera, order::kSceneInterface);
    Object& area = SafeArea(canvas);

    const Button back = IconButton(area, "Back", "back", kOnPage, kBarHeight);
    Pin(back.OnClick(&manager, &LevelsMenuManager::BackToMenu).Root, anchor::TopLeft, {kMargin, -kMargin});

    Object& title = Pill(area, "PageName", anchor::Top, 28);
    Object& pager = Pill(area, "Pager", anchor::Bottom, 4);
    auto& indicator = canvas.Add<PageIndicator>();
    indicator.Scroller = scroller;

    const ButtonLook arrow{kIvory, kInk};
    // One button serves both orientations. It is made before the dots and the next button after
    // them, as the row follows the order of creation.
    scroller.PreviousPageButton_Portrait = scroller.PreviousPageButton_Landscape =
        IconButton(pager, "PreviousPage", "previous", arrow)
            .OnClick(&scroller, &LevelsMenuScrollManager::GoToPreviousPage)
            .Press;
    Object& dots = Row(pager, "Dots", kGap, Insets::Sides(6, 0));
    for (const std::string& name : pageNames) {
        indicator.Marks.push_back({Label(title, name, kHeading.Sized(24).In(kWhite)).Owner(), AddDot(dots)});
    }
    scroller.NextPageButton_Portrait = scroller.NextPageButton_Landscape =
        IconButton(pager, "NextPage", "next", arrow)
            .OnClick(&scroller, &LevelsMenuScrollManager::GoToNextPage)
            .Press;
}

}  // namespace screens
