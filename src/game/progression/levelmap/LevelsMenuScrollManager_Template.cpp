// The page sets and the fixed mode. The free mode is in LevelsMenuScrollManager_FreeScroll.cpp.
#include "game/progression/levelmap/LevelsMenuScrollManager_Template.h"

#include "engine/input/Screen.h"
#include "engine/ui/Canvas.h"
#include "game/progression/levelmap/LevelsMenuManager_Template.h"
#include "game/toolkit/ui/ResolutionChecker.h"
#include "game/toolkit/ui/TButton.h"
#include "game/toolkit/ui/TButton_Extended.h"
#include "game/toolkit/ui/TouchManager.h"

namespace game {
namespace {

using Scroller = LevelsMenuScrollManager_Template;

void SetActive(const Scroller::Pages& pages, bool active) {
    for (const auto& page : pages) page->Owner().SetActive(active);
}

/// The width of something of that height in the screen's shape.
float ScreenWidthFor(float height) {
    return Screen::Size().x * height / Screen::Size().y;
}

}  // namespace

bool LevelsMenuScrollManager_Template::IsLandscape() {
    return ResolutionChecker::ScreenOrientation == Orientation::Landscape;
}

// Page indices refer to the set of the current orientation, so the same index can mean another
// page after the screen has turned.
const Scroller::Pages& LevelsMenuScrollManager_Template::TileCanvases() const {
    return IsLandscape() ? TileCanvases_Landscape : TileCanvases_Portrait;
}

TileCanvas* LevelsMenuScrollManager_Template::PageAt(int index) const {
    return index >= 0 && index < PageCount() ? TileCanvases()[index].Get() : nullptr;
}

// With 5 pages, 7 becomes 4 and -1 becomes 0. Without pages the result is still 0, so `PageAt` has
// to be checked for null afterwards.
int LevelsMenuScrollManager_Template::Clamped(int pageIndex) const {
    return std::max(0, std::min(pageIndex, PageCount() - 1));
}

int LevelsMenuScrollManager_Template::WhereIsThisTile(int TileIndex) const {
    for (int page = 0; page < PageCount(); ++page) {
        if (PageHasThisTile(TileIndex, page)) return page;
    }
    return -1;
}

bool LevelsMenuScrollManager_Template::PageHasThisTile(int TileIndex, int PageIndex) const {
    TileCanvas* page = PageAt(PageIndex);
    return page && page->HasThisTile(TileIndex);
}

// The manager must already exist here, since its events are what starts the scroller; without one,
// nothing is subscribed.
void LevelsMenuScrollManager_Template::OnCreate() {
    ClaimInstance(this);
    auto* manager = LevelsMenuManager_Template::i();
    if (!manager) return;
    manager->OnStartLevelsMenu_1_Orientation.Add(this, &Scroller::LevelsMenu_1_Orientation_Listener);
    manager->OnStartLevelsMenu_4_ScrollManagerShouldStartNow.Add(this,
                                                                 &Scroller::LevelsMenu_4_ScrollManagerStart);
}

void LevelsMenuScrollManager_Template::OnDisable() {
    ResolutionChecker::OnOrientationChanged.RemoveAll(this);
    ResolutionChecker::OnAfterScreenModeChanged.RemoveAll(this);
    TouchManager::OnSwipeDetected.RemoveAll(this);
}

// Wakes every tile in time for the event that gives them their states.
void LevelsMenuScrollManager_Template::LevelsMenu_1_Orientation_Listener() {
    SetActive(TileCanvases_Landscape, true);
    SetActive(TileCanvases_Portrait, true);
}

// The steps build on each other. The orientation selects the page set, the forced canvas update
// brings its sizes up to date, and stretching changes them. Only then can the bounds be measured
// or the fixed pages be stacked.
void LevelsMenuScrollManager_Template::LevelsMenu_4_ScrollManagerStart() {
    if (!ResolutionChecker::i()) Owner().Add<ResolutionChecker>();
    ResolutionChecker::OnOrientationChanged.Add(this, &Scroller::OnOrientationChanged);
    ResolutionChecker::OnAfterScreenModeChanged.Add(this, &Scroller::StrechCanvasListener);
    OrientationChangedListener(ResolutionChecker::ScreenOrientation);
    Canvas::ForceUpdateAll();
    if (StretchCanvasToScreen) StretchCanvases();

    if (IsFree()) {
        ReBound();
        SetDefaultPosition();
    } else {
        InitializeFixedMode();
    }
    ResolveCurrentPage();
}

void LevelsMenuScrollManager_Template::ForceOrientationChanged() {
    OnOrientationChanged(ResolutionChecker::ScreenOrientation);
}

void LevelsMenuScrollManager_Template::OnOrientationChanged(Orientation orientation) {
    // A running turn holds pages of the set in which it began, so it is completed before the sets
    // are switched, even when `NoOrientationChange` then keeps the listener from running.
    FinishTurn();
    if (!NoOrientationChange) OrientationChangedListener(orientation);
}

void LevelsMenuScrollManager_Template::OrientationChangedListener(Orientation orientation) {
    if (!Auto_Orientate) return;
    const bool landscape = orientation == Orientation::Landscape;
    SetActive(landscape ? TileCanvases_Portrait : TileCanvases_Landscape, false);
    // The two sets may differ in length: index 4 of five pages becomes 2 in a set of three, and in
    // the fixed mode that counts as a page change.
    if (Clamped(currentPageIndex_) != currentPageIndex_) {
        currentPageIndex_ = Clamped(currentPageIndex_);
        if (!IsFree()) OnPageChanged.Raise(currentPageIndex_);
    }
    DisableEnableCanvases();
    if (!IsFree() && Fixed_UsePageButtons) CheckButtons();
    if (OverlayCanvas_Landscape) OverlayCanvas_Landscape->SetActive(landscape);
    if (OverlayCanvas_Portrait) OverlayCanvas_Portrait->SetActive(!landscape);
}

void LevelsMenuScrollManager_Template::StrechCanvasListener() {
    if (StretchCanvasToScreen) StretchCanvases();
    // The bounds come from the page sizes, so they have to be measured again after a change of
    // screen mode.
    if (IsFree()) ReBound();
}

void LevelsMenuScrollManager_Template::StretchCanvases() {
    for (const auto& page : TileCanvases()) {
        const float height = page->Owner().Size().y;
        // The height is kept and the width follows the screen: a page 720 high on a 1920 by 1080
        // screen becomes 1280 wide.
        page->Owner().SetSize({std::floor(ScreenWidthFor(height)), height});
    }
    OnStretchFinished.Raise();
}

// In the free mode, the page whose centre is nearest to the camera is the current one. Fixed pages
// all rest at the origin, where distance tells nothing, so the first active page counts instead.
// Without pages the index is 0.
void LevelsMenuScrollManager_Template::ResolveCurrentPage() {
    const auto distance = [&](const auto& page) {
        return glm::distance(Vec2(page->Owner().WorldPosition()), CameraPosition());
    };
    const auto isActive = [](const auto& page) { return page->Owner().ActiveSelf(); };
    const Pages& pages = TileCanvases();
    const auto current =
        IsFree() ? std::ranges::min_element(pages, {}, distance) : std::ranges::find_if(pages, isActive);
    currentPageIndex_ = current == pages.end() ? 0 : static_cast<int>(current - pages.begin());
    DisableEnableCanvases();
}

/// Leaves only the current page active, and in the free mode its neighbours.
void LevelsMenuScrollManager_Template::DisableEnableCanvases() {
    const int reach = IsFree() ? 1 : 0;
    for (int index = 0; index < PageCount(); ++index) {
        PageAt(index)->Owner().SetActive(std::abs(index - currentPageIndex_) <= reach);
    }
}

void LevelsMenuScrollManager_Template::GoToNextPage() {
    // On the last page this index is out of range, and the request is then ignored. The same holds
    // for -1 on the first page.
    GoTo_Animated(currentPageIndex_ + 1);
}

void LevelsMenuScrollManager_Template::GoToPreviousPage() {
    GoTo_Animated(currentPageIndex_ - 1);
}

void LevelsMenuScrollManager_Template::GoTo_Instant(int PageIndex, float customZoom) {
    if (!IsFree()) return GoTo_Instant_Fixed(PageIndex, true);
    // Clamps the index, whereas the animated version ignores one that is out of range.
    if (const TileCanvas* page = PageAt(Clamped(PageIndex)))
        GoTo_Instant(page->Owner().WorldPosition(), customZoom);
}

void LevelsMenuScrollManager_Template::GoTo_Animated(int PageIndex, float customZoom, float customSpeed,
                                                     PlayerCanSkipEnum playerCanSkipAnimation) {
    const TileCanvas* page = PageAt(PageIndex);
    if (!page) return;
    if (IsFree()) {
        GoTo_Animated(page->Owner().WorldPosition(), customZoom, customSpeed, playerCanSkipAnimation);
    } else if (FixedAnimation == ScrollManagerFixedAnimations::Instant) {
        GoTo_Instant_Fixed(PageIndex, Fixed_UsePageButtons);
    } else if (PageIndex != currentPageIndex_ && !turn_) {
        RestartRoutine(turning_, TurnPage(PageIndex));
    }
}

void LevelsMenuScrollManager_Template::InitializeFixedMode() {
    // Fixed pages are stacked at the origin under a still camera. A turn moves the pages and not
    // the camera, so both have to start from there.
    PlaceCamera({0, 0});
    for (const Pages* pages : {&TileCanvases_Portrait, &TileCanvases_Landscape}) {
        for (const auto& page : *pages) page->Owner().SetWorldPosition(Vec3(0));
    }
    if (Fixed_UseSwipe) TouchManager::OnSwipeDetected.Add(this, &Scroller::OnSwipeDetected);
    if (Fixed_UsePageButtons) CheckButtons();
}

void LevelsMenuScrollManager_Template::OnSwipeDetected(Swipe direction, Vec2) {
    if (IsFree() || !Fixed_UseSwipe) return;
    if (direction == Swipe::Left) GoToNextPage();
    if (direction == Swipe::Right) GoToPreviousPage();
    // A swipe that began on a tile may also end on it.
    if (turn_) TButton_Extended::CancelClick();
}

void LevelsMenuScrollManager_Template::GoTo_Instant_Fixed(int PageIndex, bool checkButtons) {
    // Completes a running turn first, so that the comparison below uses the page where that turn
    // arrives. Nothing is raised when that is already the page asked for.
    FinishTurn();
    if (Clamped(PageIndex) != currentPageIndex_) ArriveAt(Clamped(PageIndex), checkButtons);
}

/// A later page slides in from the right over the current one; for an earlier page, the current one slides
/// out that way.
Routine LevelsMenuScrollManager_Template::TurnPage(int PageIndex) {
    const bool forward = PageIndex > currentPageIndex_;
    const Ref<TileCanvas> from = PageAt(Clamped(currentPageIndex_)), to = PageAt(PageIndex);
    const Ref<TileCanvas> sliding = forward ? to : from;
    // The page must travel a full screen width to be out of sight. A page 10 high on a 1920 by
    // 1080 screen gives about 17.8: forward, the new page goes from 17.8 to 0, and backward, the
    // current one goes from 0 to 17.8.
    const float offset = ScreenWidthFor(from->Owner().WorldRect().height);
    // Set before the first wait, so that other requests see the turn at once and `FinishTurn` can
    // complete it from outside the routine.
    turn_ = PageTurn{from, PageIndex, sliding};

    to->Owner().SetActive(true);
    // Both pages overlap during the turn, so the moving one has to be drawn on top.
    sliding->UpFrontThisCanvas();
    co_await Blend(Fixed_PageTurnSpeed, [&](float done) {
        sliding->Owner().SetWorldPosition({offset * (forward ? 1 - done : done), 0, 0});
    });
    FinishTurn();
}

// Completes a turn at its natural end or when something interrupts it, and does nothing without
// one.
void LevelsMenuScrollManager_Template::FinishTurn() {
    if (!turn_) return;
    // Emptied before anything else, so that a listener of `OnPageChanged` that asks for another
    // page does not finish the same turn twice.
    const PageTurn turn = *std::exchange(turn_, std::nullopt);
    turning_.Stop();
    // A page that slid out, or was stopped halfway, goes back to the origin so that it is in place
    // when shown again.
    turn.Sliding->Owner().SetWorldPosition(Vec3(0));
    turn.Sliding->PutBackThisCanvas();
    turn.From->Owner().SetActive(false);
    // The orientation may have changed since the turn began, so the target is clamped to the set
    // that is current now.
    ArriveAt(Clamped(turn.TargetIndex), Fixed_UsePageButtons);
}

void LevelsMenuScrollManager_Template::ArriveAt(int PageIndex, bool checkButtons) {
    currentPageIndex_ = PageIndex;
    DisableEnableCanvases();
    if (checkButtons) CheckButtons();
    // Raised last, so that listeners find the index, the active pages and any checked buttons
    // already up to date.
    OnPageChanged.Raise(PageIndex);
}

// The first page disables the buttons for the previous page, and the last page those for the next.
// Without pages both kinds are disabled, as 0 is not below -1.
void LevelsMenuScrollManager_Template::CheckButtons() {
    for (TButton* button : {PreviousPageButton_Portrait, PreviousPageButton_Landscape}) {
        if (button) button->SetInteractable(currentPageIndex_ > 0);
    }
    for (TButton* button : {NextPageButton_Portrait, NextPageButton_Landscape}) {
        if (button) button->SetInteractable(currentPageIndex_ < PageCount() - 1);
    }
}

}  // namespace game
