#pragma once

#include <optional>

#include "game/foundation/core/Singleton.h"
#include "game/progression/levelmap/TileCanvas.h"
#include "game/toolkit/ui/Orientation.h"

namespace engine {
class Camera;
}

namespace game {

class TButton;
enum class Swipe;

enum class ScrollManagerScrollModeEnum { Fixed, FreeScrollBETA };
enum class ScrollManagerFixedAnimations { Instant, PageTurns_Right };
/// Free mode: the pages of both sets run from top to bottom, or from left to right.
enum class LevelsMenuScrollOrientation { Vertical, Horizontal };

/// On the map's camera: shows the page set of the screen's orientation and moves between its pages. In the
/// fixed mode one page shows at a time. In the free mode the pages lie side by side in the world, and the
/// camera is dragged and zoomed over them. It is started by the map manager's events.
class LevelsMenuScrollManager_Template : public Component, public Instance<LevelsMenuScrollManager_Template> {
public:
    using Pages = std::vector<Ref<TileCanvas>>;
    enum class PlayerCanSkipEnum { No, Yes, Default };

    /// In place of a zoom, which is otherwise a `CameraSize`.
    static constexpr float kMaxZoom = -1, kMinZoom = -2, kKeepZoom = -3;
    /// In place of a speed.
    static constexpr float kDefaultSpeed = -1;
    /// A landscape page in world units.
    static constexpr float PAGE_WORLD_WIDTH = 160.0f / 9, PAGE_HEIGHT_WIDTH = 10;

    ScrollManagerScrollModeEnum Mode = ScrollManagerScrollModeEnum::Fixed;
    Pages TileCanvases_Portrait, TileCanvases_Landscape;
    /// Optional; each is shown only in its orientation.
    Ref<Object> OverlayCanvas_Portrait, OverlayCanvas_Landscape;
    /// A change of orientation switches the page sets.
    bool Auto_Orientate = true;
    /// The pages take the screen's aspect ratio, keeping their height.
    bool StretchCanvasToScreen = true;
    /// Makes changes of orientation, and the player's page requests, do nothing.
    bool NoOrientationChange = false;

    // The fixed mode's settings.
    ScrollManagerFixedAnimations FixedAnimation = ScrollManagerFixedAnimations::PageTurns_Right;
    /// Seconds of game time that a turn takes.
    float Fixed_PageTurnSpeed = 1;
    bool Fixed_UseSwipe = true;
    bool Fixed_UsePageButtons = true;
    /// Any may be absent.
    Ref<TButton> PreviousPageButton_Portrait, NextPageButton_Portrait;
    Ref<TButton> PreviousPageButton_Landscape, NextPageButton_Landscape;

    // The free mode's settings.
    LevelsMenuScrollOrientation ScrollOrientation = LevelsMenuScrollOrientation::Vertical;
    /// The limits of `CameraSize`. They must be set: 0 collapses the view.
    float Min_Portrait_Zoom = 0, Max_Portrait_Zoom = 0, Min_Landscape_Zoom = 0, Max_Landscape_Zoom = 0;
    float Zoom_Speed_Portrait = 0.5f, Zoom_Speed_Landscape = 0.5f;
    /// Widens the bounds so that the largest view fits across them.
    bool Bounds_To_Portrait_Zoom = false, Bounds_To_Landscape_Zoom = false;
    /// The camera glides on after a drag.
    bool Inertia = true;
    /// A glide keeps 0.5 + 0.4 times this of its speed each frame, so it must stay below 1.25.
    float InertiaLifetime = 0.5f;
    /// World units a frame: the speed that a release must exceed to glide, and the most that it starts with.
    float InertiaThreshold = 1, MaximunInertia = 2;
    /// The camera eases towards its target rather than jumping there.
    bool UseLerp = true;
    float LerpSpeed = 1;
    float Animating_Default_Speed = 5;
    bool Can_Skip_Animation_Default = false;

    /// After every page change of the fixed mode, with the new index.
    Signal<int> OnPageChanged;
    Signal<> OnStretchFinished;

    /// The set of the present orientation.
    const Pages& TileCanvases() const;
    int currentPageIndex() const { return currentPageIndex_; }
    /// Null when the set is empty.
    TileCanvas* currentPage() const { return PageAt(currentPageIndex_); }
    /// A page turn or an animated move is running.
    bool Animating() const { return turn_ || moving_; }
    /// The index of the first page that holds the tile, or -1.
    int WhereIsThisTile(int TileIndex) const;
    bool PageHasThisTile(int TileIndex, int PageIndex) const;

    virtual void GoToNextPage();
    virtual void GoToPreviousPage();
    /// The index is clamped. Zoom, speed and skipping matter in the free mode only.
    void GoTo_Instant(int PageIndex, float customZoom = kKeepZoom);
    /// Does nothing for a page that does not exist, or during a page turn.
    void GoTo_Animated(int PageIndex, float customZoom = kKeepZoom, float customSpeed = kDefaultSpeed,
                       PlayerCanSkipEnum playerCanSkipAnimation = PlayerCanSkipEnum::Default);
    virtual void ForceOrientationChanged();

    // The free mode. In the fixed mode the two moves only log a warning.
    void GoTo_Instant(Vec3 point, float customZoom = kKeepZoom);
    void GoTo_Animated(Vec3 point, float customZoom = kKeepZoom, float customSpeed = kDefaultSpeed,
                       PlayerCanSkipEnum playerCanSkipAnimation = PlayerCanSkipEnum::Default);
    /// The camera's orthographic size; with `Horizontal`, that size before the screen's aspect is applied.
    float CameraSize() const;
    void SetCameraSize(float size);
    float Min_Zoom() const;
    float Max_Zoom() const;
    float Zoom_Speed() const;
    /// What the camera may show, in world units.
    const Rect& bounds() const { return bounds_; }
    /// World units a frame.
    Vec2 InertiaCurrentPotency() const { return glide_; }

    // Where a camera of size `zoom` shows that side of a page.
    Vec3 TopPositionOfCanvasForCamera(int CanvasIndex, float zoom) const;
    Vec3 BottomPositionOfCanvasForCamera(int CanvasIndex, float zoom) const;
    Vec3 LeftPositionOfCanvasForCamera(int CanvasIndex, float zoom) const;
    Vec3 RightPositionOfCanvasForCamera(int CanvasIndex, float zoom) const;

protected:
    void OnCreate() override;
    void OnUpdate() override;
    void OnDisable() override;

    virtual void LevelsMenu_1_Orientation_Listener();
    virtual void LevelsMenu_4_ScrollManagerStart();
    virtual void OnOrientationChanged(Orientation orientation);
    virtual void OrientationChangedListener(Orientation orientation);

    // The free mode. Points are in the world.
    virtual void Pinch();
    virtual void Touch();
    virtual void BeginDrag(Vec2 point);
    virtual void Drag(Vec2 point);
    virtual void EndDrag(Vec2 point);
    /// Pushes the view back into the bounds, and turns a glide along the edge that it hit.
    virtual void CheckCameraPosition();
    /// Answers whether the view was larger than the bounds, and so has been set to `Max_Zoom`.
    virtual bool CheckZoom();
    virtual void ReBound();
    virtual void SetDefaultPosition();

private:
    struct PageTurn {
        Ref<TileCanvas> From;
        int TargetIndex;
        /// The page that is left, or the target.
        Ref<TileCanvas> Sliding;
    };

    static bool IsLandscape();
    bool IsFree() const { return Mode == ScrollManagerScrollModeEnum::FreeScrollBETA; }
    int PageCount() const { return static_cast<int>(TileCanvases().size()); }
    TileCanvas* PageAt(int index) const;
    int Clamped(int pageIndex) const;
    void StrechCanvasListener();
    void StretchCanvases();
    void ResolveCurrentPage();
    void DisableEnableCanvases();

    // The fixed mode.
    void InitializeFixedMode();
    void OnSwipeDetected(Swipe direction, Vec2 velocity);
    void GoTo_Instant_Fixed(int PageIndex, bool checkButtons);
    Routine TurnPage(int PageIndex);
    void FinishTurn();
    void ArriveAt(int PageIndex, bool checkButtons);
    void CheckButtons();

    // The free mode.
    bool IsVertical() const { return ScrollOrientation == LevelsMenuScrollOrientation::Vertical; }
    Camera& MapCamera() const;
    Vec2 CameraPosition() const;
    void PlaceCamera(Vec2 position);
    Vec2 mousepos() const;
    float ResolveZoom(float customZoom) const;
    /// Stops an animated move that may be skipped. Answers whether the player has the camera now.
    bool TakeOverFromMove();
    Routine _Inertia(Vec2 velocity);
    void TurnGlide(int blockedAxis);
    void LerpToPosition();
    void LerpToZoom();
    void CalculateBounds(const Object& first, const Object& last);
    Vec3 SideOfPage(int pageIndex, Vec2 side) const;

    int currentPageIndex_ = 0;
    std::optional<PageTurn> turn_;
    RoutineHandle turning_;

    Rect bounds_;
    /// `Horizontal` only: `CameraSize`, which its first read takes from `Max_Zoom`.
    mutable std::optional<float> horizontalSize_;
    Vec2 lerpPosition_{0};
    bool moving_ = false;
    bool playerCanSkip_ = false;
    float moveSpeed_ = 0;
    /// The target of a running zoom animation.
    std::optional<float> lerpZoom_;
    bool dragging_ = false;
    /// The touches of the last frame.
    std::size_t fingers_ = 0;
    Vec2 originalMousePos_{0}, lastMousePos_{0};
    Vec2 glide_{0};
    RoutineHandle gliding_;
    /// Seconds until a glide may start again; it may while this is below 0.
    float countDownFromPinch_ = 0;
};

}  // namespace game
