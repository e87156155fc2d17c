#pragma once

#include "game/foundation/core/Singleton.h"
#include "game/toolkit/ui/Orientation.h"

namespace game {

/// Watches the screen's size, safe area and orientation, announces their changes, and holds the rotation
/// locks. It watches from its creation until it is first disabled. A change of size or safe area waits
/// while the cards animate.
class ResolutionChecker : public Component, public Instance<ResolutionChecker> {
public:
    /// Leaves out the resolution event of the creation.
    bool AvoidFirstCheck = false;

    static inline Orientation ScreenOrientation = Orientation::Portrait;
    /// The device's setting, as last read.
    static inline bool DeviceAutoRotate = false;

    // A change raises these in this order; a mere turn leaves out the first.
    static inline Signal<> OnScreenResolutionChanged;
    /// Before the canvases are laid out again. A change of size also raises it.
    static inline Signal<Orientation> OnOrientationChanged;
    /// Once the canvases are laid out.
    static inline Signal<Orientation> OnAfterScreenModeChanged;

    /// In pixels.
    static int ScreenWidth();
    static int ScreenHeight();

    static void InitializeResChecker();
    /// Acts only on the instance.
    void Fire_ResolutionChanged();
    static void Fire_OrientationChanged();
    /// Brings `ScreenOrientation` up to date, and answers whether it changed.
    static bool UpdateScreenOrientation();
    void StopChecker();

    /// While any reason is held, the screen only flips within its layout family.
    static void LockRotationWithReason(const std::string& reason);
    static void UnlockRotationWithReason(const std::string& reason);
    static void LockScreenToCurentRotation();
    static void UnlockFromCurrentRotation();
    /// True when the setting cannot be read.
    static bool DeviceAutoRotationIsOn();

protected:
    void OnCreate() override;
    void OnDisable() override;
    void OnAppPause(bool paused) override;
    void OnAppFocus(bool focused) override;

private:
    Routine CheckScreen();

    RoutineHandle checking_;
};

/// Makes sure that a checker exists; where one does, it replays the orientation events for the new scene.
class ResolutionChecker_FireInitEvents : public Component {
protected:
    void OnCreate() override;
};

}  // namespace game
