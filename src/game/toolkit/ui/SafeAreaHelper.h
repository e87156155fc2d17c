#pragma once

#include "game/Prelude.h"

namespace game {

/// On a canvas: anchors one rectangle to the part of the screen that no notch covers, and optional ones to
/// the strips around it. Their offsets are left alone.
class SafeAreaHelper : public Component {
public:
    /// The direct child "SafeArea", unless set.
    Ref<Object> safeAreaTransform;
    /// The corners belong to no strip.
    Ref<Object> TopSafeZoneRT, BottomSafeZoneRT, LeftSafeZoneRT, RightSafeZoneRT;
    Signal<const Rect&> OnSafeAreaApplied;

    /// In screen pixels.
    static Rect GetSafeArea();
    /// The safe area is less than the whole screen.
    static bool IsSafeArea();
    static bool IsTopSafeArea();
    static bool IsBottomSafeArea();
    static bool IsLeftSafeArea();
    static bool IsRightSafeArea();

    /// A strip between the safe area and an edge of the screen, in pixels. It may have no thickness.
    struct Strip {
        Vec2 Center, Size;

        bool operator==(const Strip&) const = default;
    };
    static Strip GetTopSizeArea_ScreenSpace();
    static Strip GetBottomSizeArea_ScreenSpace();
    static Strip GetLeftSizeArea_ScreenSpace();
    static Strip GetRightSizeArea_ScreenSpace();

    /// On a screen that never had a notch, the rectangles keep the anchors that they were built with.
    void ApplySafeArea();
    void SafeAreaChanged();

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnUpdate() override;
    void OnDisable() override;

private:
    void Check();

    Rect lastSafeArea_;
    Vec2 lastScreenSize_{0};
    bool fitted_ = false;
};

}  // namespace game
