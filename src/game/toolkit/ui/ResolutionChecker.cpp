/*
 * Watches the screen in a routine that compares its shape and orientation with those last seen,
 * and announces changes through signals and global events. The same routine turns the device's
 * auto-rotation setting into a rotation lock. Locks are held by reason in one set shared by all
 * callers, so the screen is released only when the last reason is withdrawn.
 */
#include "game/toolkit/ui/ResolutionChecker.h"

#include <set>

#include "engine/core/Log.h"
#include "engine/input/Screen.h"
#include "engine/ui/Canvas.h"
#include "game/foundation/core/Trace.h"
#include "game/table/GameController.h"
#include "game/toolkit/ui/ResolutionEvents.h"
#include "platform/Bridge.h"

namespace game {
namespace {

constexpr float kRestingLookSeconds = 1;

constexpr const char* kDeviceSettingReason = "Android";

std::set<std::string> lockReasons;

// A new one reads the screen at that moment, so ScreenShape() in a comparison stands for the
// present state.
struct ScreenShape {
    Vec2 Size = Screen::Size();
    Rect SafeArea = Screen::SafeArea();

    bool operator==(const ScreenShape&) const = default;
};

std::optional<Orientation> ScreenFamily() {
    switch (Screen::Orientation()) {
        case DeviceOrientation::Portrait:
        case DeviceOrientation::PortraitUpsideDown: return Orientation::Portrait;
        case DeviceOrientation::LandscapeLeft:
        case DeviceOrientation::LandscapeRight: return Orientation::Landscape;
        case DeviceOrientation::Unknown: break;
    }
    return std::nullopt;
}

// Takes the orientation from ScreenOrientation when it fires, so that must be up to date before
// the call.
template <class Event>
void FireOrientation(const std::string& description) {
    Event event;
    event.NewOrientation = ResolutionChecker::ScreenOrientation;
    event.Description = description + NameOf(event.NewOrientation);
    event.FireEvent();
}

}  // namespace

int ResolutionChecker::ScreenWidth() {
    return Screen::Width();
}

int ResolutionChecker::ScreenHeight() {
    return Screen::Height();
}

void ResolutionChecker::InitializeResChecker() {
    DeviceAutoRotate = DeviceAutoRotationIsOn();
}

void ResolutionChecker::OnCreate() {
    // Fire_ResolutionChanged does nothing for a checker that is not the instance, so the claim
    // comes first.
    ClaimInstance(this);
    if (!AvoidFirstCheck) Fire_ResolutionChanged();
    RestartRoutine(checking_, CheckScreen());
}

void ResolutionChecker::OnDisable() {
    StopChecker();
}

// The user can change the setting while outside the app, so it is read again here and on a change
// of focus. CheckScreen acts on it at its next look.
void ResolutionChecker::OnAppPause(bool) {
    DeviceAutoRotate = DeviceAutoRotationIsOn();
}

void ResolutionChecker::OnAppFocus(bool) {
    DeviceAutoRotate = DeviceAutoRotationIsOn();
}

void ResolutionChecker::StopChecker() {
    checking_.Stop();
}

Routine ResolutionChecker::CheckScreen() {
    // A listener that fails must not end the watch. The screen changes only with an event of the window,
    // which brings its own frame, so a screen at rest need not be looked at more than now and then.
    for (ScreenShape seen;; co_await NextFrame(kRestingLookSeconds)) {
        // While an animation runs, the old shape stays in seen, so a change made meanwhile is
        // still found and reported once the animation is over.
        const bool resized = ScreenShape() != seen && !GameController::RunningAnimation();
        if (resized) {
            seen = ScreenShape();
            Log::Guard([&] { Fire_ResolutionChanged(); });
        }
        // This can run at every look, because adding a reason already held or removing an absent
        // one changes nothing.
        if (DeviceAutoRotate) {
            UnlockRotationWithReason(kDeviceSettingReason);
        } else {
            LockRotationWithReason(kDeviceSettingReason);
        }
        // The update stands first because it must run even after a resize; in the other order, ||
        // would skip it. A resize without a turn fires the orientation events too.
        if (UpdateScreenOrientation() || resized) {
            Trace::Log(std::string("Screen changed, now ") + NameOf(ScreenOrientation));
            Log::Guard(Fire_OrientationChanged);
        }
    }
}

void ResolutionChecker::Fire_ResolutionChanged() {
    if (i() != this) return;
    Trace::Log("Cambio de Resolución detectado...");
    OnScreenResolutionChanged.Raise();
    Fire<GEvent_Resolution_ScreenResolutionChanged>("ResolutionChecker: Screen Resolution Changed ");
}

// Announces the change in two rounds with a canvas update between them, so listeners of the second
// round run after the canvases have taken in what the first round changed. Each round fires its
// global event before its signal.
void ResolutionChecker::Fire_OrientationChanged() {
    FireOrientation<GEvent_Resolution_OrientationChanged>(
        "ResolutionChecker: Screen Orientation Changed to ");
    OnOrientationChanged.Raise(ScreenOrientation);
    Canvas::ForceUpdateAll();
    FireOrientation<GEvent_Resolution_OrientationChanged_After>(
        "ResolutionChecker: (after) Screen Orientation Changed to ");
    OnAfterScreenModeChanged.Raise(ScreenOrientation);
}

bool ResolutionChecker::UpdateScreenOrientation() {
    // An unknown device orientation counts as the last known family, so it is not a change.
    const Orientation family = ScreenFamily().value_or(ScreenOrientation);
    // std::exchange stores the new family and returns the old one, so this both updates the field
    // and compares with its former value.
    if (family == std::exchange(ScreenOrientation, family)) return false;
    Trace::Log("Se cambio la Orientación");
    return true;
}

void ResolutionChecker::LockRotationWithReason(const std::string& reason) {
    // The insertion tells whether the reason is new. A new one locks to the rotation of that
    // moment, even if others are already held.
    if (lockReasons.insert(reason).second) LockScreenToCurentRotation();
}

void ResolutionChecker::UnlockRotationWithReason(const std::string& reason) {
    // With two reasons held, removing the first leaves the lock in place and removing the second
    // lifts it. A reason that was not held never unlocks.
    if (lockReasons.erase(reason) > 0 && lockReasons.empty()) UnlockFromCurrentRotation();
}

void ResolutionChecker::LockScreenToCurentRotation() {
    const bool portrait = ScreenFamily() == Orientation::Portrait;
    const bool landscape = ScreenFamily() == Orientation::Landscape;
    // A portrait screen gives true, true, false, false, so it can still turn upside down but not
    // sideways.
    Screen::AllowRotations({portrait, portrait, landscape, landscape});
    Trace::Log(std::string("Orientation Locked ") + (landscape ? "Landscape" : "Portrait"));
}

void ResolutionChecker::UnlockFromCurrentRotation() {
    Screen::AllowRotations({});
    Trace::Log("Orientation UnLocked");
}

// Reads Android's accelerometer_rotation setting, where 1 means on. A standard exception on the
// way, including the one for a result that is not an int, counts as on, so a failed reading
// withdraws the device's lock reason instead of adding it.
bool ResolutionChecker::DeviceAutoRotationIsOn() {
    try {
        auto& bridge = platform::Get<platform::Bridge>();
        const auto resolver = bridge.Call(bridge.CurrentActivity(), "getContentResolver", {});
        const auto setting = bridge.CallStatic("android.provider.Settings$System", "getInt",
                                               {resolver, std::string("accelerometer_rotation")});
        return std::get<int>(setting) == 1;
    } catch (const std::exception&) {
        return true;
    }
}

void ResolutionChecker_FireInitEvents::OnCreate() {
    // With a checker already there, only the orientation is announced again, for listeners that
    // have appeared since. Otherwise one is added to this object and starts its own watch.
    if (ResolutionChecker::i()) {
        ResolutionChecker::Fire_OrientationChanged();
    } else {
        Owner().Add<ResolutionChecker>();
    }
}

}  // namespace game
