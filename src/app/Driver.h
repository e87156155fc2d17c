#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

#include "app/Boot.h"
#include "app/Sight.h"
#include "engine/core/Time.h"
#include "engine/render/Bitmap.h"
#include "engine/scene/Scenes.h"
#include "platform/desktop/Desktop.h"

namespace app {

/// A step that could not be done. The message says why.
struct DriverError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Plays the real game without a display or a sound device, on a virtual clock, through the real input path.
/// One to a process. It registers the game's content when it is made, so scenes, templates and resources can
/// be replaced between then and `Boot`. Every action runs the frames that the game needs to notice it, and
/// throws `DriverError` when it cannot be done.
class Driver {
public:
    static constexpr float kFrame = 1.0f / 60;
    static constexpr float kPatience = 30;

    /// A name, a shown text or a "Parent/Child" path of something visible (see `Sight`), an object, or a
    /// point in screen pixels from the bottom left.
    using Target = std::variant<std::string, const engine::Object*, engine::Vec2>;

    /// Read at the first use of `Desktop`, which `Boot` is at the latest.
    platform::DeviceOptions Options;
    /// Read by `Boot`. The date is noon, UTC, of a Monday.
    std::uint32_t Seed = 1;
    engine::Time::WallTime StartTime =
        std::chrono::sys_days(std::chrono::year(2025) / 3 / 10) + std::chrono::hours(12);
    /// While a worker thread is busy, virtual time runs no faster than real time, so that an answer beats the
    /// game's time-outs as it would on a phone. Turn it off to run into such a time-out at once.
    bool KeepsPaceWithWorkers = true;

    /// Runs one step of `kFrame` seconds. A benchmark replaces it by one that also draws and takes the time.
    std::function<void(platform::Shell&)> RunStep = [](platform::Shell& shell) { shell.Step(kFrame); };

    Driver();
    Driver(const Driver&) = delete;
    ~Driver();

    /// The stand-ins, which can be scripted before `Boot` as well as after.
    platform::Desktop& Desktop();
    /// Starts the game and runs its first frame. Workers run from then on, so a process must not fork after
    /// it.
    void Boot(const std::string& scene = kEntryScene);
    /// Ends the run as closing the window does. It also ends when the game quits; time then passes no more.
    void Quit();
    bool Running() const { return running_; }

    // Time, in virtual seconds.

    void Step(int frames = 1);
    void Wait(float seconds);
    void WaitUntil(const std::function<bool()>& condition, float timeout = kPatience,
                   const std::string& what = "the condition");
    /// Until the pointer can reach `target`, and it has come to rest.
    void WaitFor(const std::string& target, float timeout = kPatience);
    void WaitUntilGone(const std::string& target, float timeout = kPatience);
    void WaitForScene(const std::string& name, float timeout = kPatience);
    /// Waits in real time for the worker threads, and runs the frame that delivers their answers.
    void FinishWorkers();
    /// Moves the date and time of day without running a frame.
    void SkipWallClock(std::chrono::seconds time);

    // The player. A press on something that is covered fails; a move may end anywhere.

    void Tap(const Target& target);
    void Drag(const Target& from, const Target& to, float seconds = 0.25f);
    void Press(const Target& target);
    void MoveTo(const Target& target, float seconds = 0);
    void Release();
    void Type(const std::string& text);
    void PressKey(engine::Key key);
    void Back() { PressKey(engine::Key::Back); }
    /// Where the pointer is.
    void Wheel(float notches);
    /// Two fingers side by side around `center` move from `fromSpan` to `toSpan` pixels apart. As a hand's
    /// do, they land one frame apart, and lift one frame apart, the first finger first.
    void Pinch(const Target& center, float fromSpan, float toSpan, float seconds = 0.25f);

    // The device.

    void SetFocus(bool focused);
    void Resize(int width, int height);
    void SetSafeArea(engine::Insets pixels);

    // Looking.

    Sight Look();
    bool Sees(const std::string& target);
    bool CanTap(const std::string& target);
    /// The visible object of that name, text or path.
    engine::Object& Find(const std::string& target);
    /// The text that `target` shows, or else the first that is shown below it.
    std::string TextOf(const std::string& target);
    /// The screen pixels of it that are seen.
    engine::Rect AreaOf(const Target& target);
    std::string Tree() { return Look().Describe(); }
    /// The screen with its overlays. Nothing else makes the driver draw.
    engine::Bitmap Screenshot();
    void SaveScreenshot(const std::filesystem::path& file);

private:
    enum class Cover { Fails, Allowed };

    engine::Vec2 PointOf(const Target& target, Cover cover);
    void Send(engine::Input::Event event);
    /// In one frame.
    void Send(const std::vector<engine::Input::Event>& events);
    void SendPointer(engine::Input::PointerEvent::Kind what, engine::Vec2 position);

    std::optional<platform::Desktop> desktop_;
    engine::Vec2 pointer_{0};
    bool running_ = false;
};

}  // namespace app
