/*
 * Plays the game from code. An action resolves its target on the present screen, becomes input
 * events, and passes through `Send`, which pushes them to the shell and runs a frame before it
 * returns. Frames run in `Step` alone, and the waits call it again and again while they test their
 * condition. `Boot` has to come before any input, because it sets `running_`. Once the game has
 * quit, `Step` does nothing, and input and unmet waits throw.
 */
#include "app/Driver.h"

#include <fmt/format.h>

#include <fstream>

#include "engine/App.h"
#include "engine/core/Random.h"
#include "engine/input/Screen.h"
#include "engine/render/ReadBack.h"
#include "engine/scene/Object.h"

namespace app {
namespace {

using engine::Vec2;
using PointerKind = engine::Input::PointerEvent::Kind;

constexpr std::chrono::seconds kLongestWork{60};
/// Pixels a frame. Less than this is an idle sway, not an entrance.
constexpr float kRestingSpeed = 1;
/// Touch ids of `Pinch`; the mouse has its own.
constexpr std::int64_t kFirstFinger = 1;

// Rounds up to whole frames, less a hundredth of a frame so that rounding noise does not add one.
// 0.25 s is 15 frames, 0.26 s is 15.6 and so 16, and 0 s is none.
int FramesIn(float seconds) {
    return static_cast<int>(std::ceil(seconds / Driver::kFrame - 0.01f));
}

// The result refers into `sight`, which must outlive it. When several things match a text, the
// first one is taken.
const Sight::Thing& Locate(const Sight& sight, const Driver::Target& target) {
    if (const auto* name = std::get_if<std::string>(&target)) {
        const auto found = sight.Find(*name);
        if (found.empty()) throw DriverError(fmt::format("nothing visible is named or shows \"{}\"", *name));
        return *found.front();
    }
    // A point must not get here, since `std::get` would throw. `PointOf` and `AreaOf` deal with
    // points first, and the other callers pass texts.
    const engine::Object* object = std::get<const engine::Object*>(target);
    if (!object) throw DriverError("the target is a null object");
    for (const Sight::Thing& thing : sight.Things()) {
        if (thing.Object.Get() == object) return thing;
    }
    throw DriverError(fmt::format("\"{}\" is not visible", object->Name));
}

/// Empty unless the pointer reaches `target`.
std::optional<engine::Rect> ReachableArea(const Sight& sight, const std::string& target) {
    // Looks at the first match alone: if that one is covered, the answer is empty even when a
    // later match could be reached.
    const auto found = sight.Find(target);
    if (found.empty() || !sight.Reach(*found.front())) return std::nullopt;
    return found.front()->Area;
}

}  // namespace

Driver::Driver() {
    LoadContent();
}

Driver::~Driver() {
    // The members are destroyed after this body, so the desktop still exists while the game shuts
    // down and its scenes go.
    Quit();
    engine::Scenes::DestroyAll();
}

platform::Desktop& Driver::Desktop() {
    return desktop_ ? *desktop_ : desktop_.emplace(Options);
}

void Driver::Boot(const std::string& scene) {
    // The order matters: `StartGame` needs the platform in place, and the seed and the date have
    // to be set before the game's code can ask for them.
    Desktop();
    engine::Random::Seed(Seed);
    engine::Time::SetWallClock(StartTime);
    StartGame(scene);
    // Must precede `Step`, which runs no frame while this is false.
    running_ = true;
    Step();
}

void Driver::Quit() {
    // The flag is cleared before the shutdown, so a second call, such as the destructor's after a
    // quit, does nothing.
    if (std::exchange(running_, false)) engine::App::Shutdown();
}

void Driver::Step(int frames) {
    const std::chrono::duration<float> frame(kFrame);
    // `running_` is tested before each frame, because the game may quit in the middle of a longer
    // run.
    for (; frames > 0 && running_; --frames) {
        if (KeepsPaceWithWorkers) Desktop().Workers.Wait(frame);
        // If the step leaves this counter unchanged, the game ran no frame, and the wall clock is
        // moved by one frame's length below instead.
        const std::uint64_t before = engine::Time::Frame();
        RunStep(Desktop().Shell);
        // The date moves on while the game is held.
        if (engine::Time::Frame() == before) {
            engine::Time::SetWallClock(engine::Time::WallClock() +
                                       std::chrono::round<std::chrono::nanoseconds>(frame));
        }
        if (engine::App::QuitRequested()) Quit();
    }
}

void Driver::Wait(float seconds) {
    Step(FramesIn(seconds));
}

void Driver::WaitUntil(const std::function<bool()>& condition, float timeout, const std::string& what) {
    // The condition is tested before the first frame and again after the last. With 0.05 s that is
    // up to three frames and four tests. If it already holds, no frame runs and the game need not
    // be running.
    for (int framesLeft = FramesIn(timeout); !condition(); --framesLeft) {
        if (!running_)
            throw DriverError("the game is not running, so there is no use in waiting for " + what);
        if (framesLeft <= 0) throw DriverError(fmt::format("waited {} s in vain for {}", timeout, what));
        Step();
    }
}

void Driver::WaitFor(const std::string& target, float timeout) {
    std::optional<engine::Rect> last;
    // Compares the area with that of the previous test, so at least one frame passes even for a
    // target that already rests. Both corners count, so growing is movement too. A test that
    // cannot reach the target empties `last`, and the comparison starts afresh.
    const auto rests = [&] {
        const auto before = std::exchange(last, ReachableArea(Look(), target));
        return before && last && glm::distance(before->Min(), last->Min()) < kRestingSpeed &&
               glm::distance(before->Max(), last->Max()) < kRestingSpeed;
    };
    WaitUntil(rests, timeout, '"' + target + '"');
}

void Driver::WaitUntilGone(const std::string& target, float timeout) {
    // Being covered is not enough, since `Sees` asks for visibility and not for reach.
    WaitUntil([&] { return !Sees(target); }, timeout, '"' + target + "\" to go");
}

void Driver::WaitForScene(const std::string& name, float timeout) {
    WaitUntil([&] { return engine::Scenes::ActiveName() == name; }, timeout, "the scene " + name);
}

void Driver::FinishWorkers() {
    // This is real time, unlike the other waits, and the limit keeps a stuck worker from holding
    // the caller for ever.
    if (!Desktop().Workers.Wait(kLongestWork)) throw DriverError("a worker thread does not finish");
    Step();
}

void Driver::SkipWallClock(std::chrono::seconds time) {
    engine::Time::SetWallClock(engine::Time::WallClock() + time);
}

Vec2 Driver::PointOf(const Target& target, Cover cover) {
    // A point is used as it is, with no test of what lies there.
    if (const auto* point = std::get_if<Vec2>(&target)) return *point;
    const Sight sight = Look();
    const Sight::Thing& thing = Locate(sight, target);
    // Prefers a spot where the pointer reaches the thing, which need not be its center. If there
    // is none, a move may still aim at the center, while a press fails with the name of what is in
    // the way.
    if (const auto point = sight.Reach(thing)) return *point;
    if (cover == Cover::Allowed) return thing.Area.Center();
    throw DriverError(fmt::format("cannot press \"{}\": {}", thing.Text.empty() ? thing.Name : thing.Text,
                                  *sight.Obstacle(thing, thing.Area.Center())));
}

void Driver::Send(engine::Input::Event event) {
    Send(std::vector{std::move(event)});
}

void Driver::Send(const std::vector<engine::Input::Event>& events) {
    if (!running_) throw DriverError("the game is not running");
    if (!Desktop().Shell.Focused()) throw DriverError("the game does not have the focus");
    // All events are pushed before the one step, so the game gets them in the same frame.
    for (const auto& event : events) Desktop().Shell.Push(event);
    Step();
}

void Driver::SendPointer(PointerKind what, Vec2 position) {
    // `MoveTo` starts from this position and `Release` lifts at it, so it has to follow every
    // mouse event.
    pointer_ = position;
    Send(engine::Input::PointerEvent{what, position});
}

void Driver::Tap(const Target& target) {
    // The press and the release each run a frame of their own, so the game sees the button held in
    // between.
    Press(target);
    Release();
}

void Driver::Drag(const Target& from, const Target& to, float seconds) {
    // Resolved before the press, which may change or cover what is on the screen. `MoveTo` then
    // gets a plain point and does not look again.
    const Vec2 end = PointOf(to, Cover::Allowed);
    Press(from);
    MoveTo(end, seconds);
    Release();
}

void Driver::Press(const Target& target) {
    SendPointer(PointerKind::Down, PointOf(target, Cover::Fails));
}

void Driver::MoveTo(const Target& target, float seconds) {
    const Vec2 start = pointer_;
    const Vec2 end = PointOf(target, Cover::Allowed);
    // At least one move is sent, even for 0 s. With 0.25 s there are 15, at 1/15, 2/15 and so on
    // of the way, and the last lands exactly on `end`.
    const int moves = std::max(FramesIn(seconds), 1);
    for (int move = 1; move <= moves; ++move) {
        SendPointer(PointerKind::Move, engine::Lerp(start, end, static_cast<float>(move) / moves));
    }
}

void Driver::Release() {
    SendPointer(PointerKind::Up, pointer_);
    // One more frame, after the one that received the release, lets the game act on it.
    Step();
}

void Driver::Type(const std::string& text) {
    Send(engine::Input::TextEvent{text});
}

void Driver::PressKey(engine::Key key) {
    Send(key);
    Step();
}

void Driver::Wheel(float notches) {
    Send(engine::Input::WheelEvent{notches});
}

void Driver::Pinch(const Target& center, float fromSpan, float toSpan, float seconds) {
    using engine::Input::PointerEvent;
    // Only the middle is tested for reach, not the two places where the fingers land.
    const Vec2 middle = PointOf(center, Cover::Fails);
    // Finger 0 is on the left and finger 1 on the right, each half the span from the middle: a
    // span of 100 puts them at -50 and +50.
    const auto finger = [&](PointerKind what, int index, float span) -> engine::Input::Event {
        return PointerEvent{what, middle + Vec2(index == 0 ? -span / 2 : span / 2, 0), kFirstFinger + index};
    };
    Send(finger(PointerKind::Down, 0, fromSpan));
    Send(finger(PointerKind::Down, 1, fromSpan));
    const int moves = std::max(FramesIn(seconds), 1);
    for (int move = 1; move <= moves; ++move) {
        const float span = engine::Lerp(fromSpan, toSpan, static_cast<float>(move) / moves);
        // Both moves share a frame, so the span changes in one go rather than in two halves.
        Send({finger(PointerKind::Move, 0, span), finger(PointerKind::Move, 1, span)});
    }
    Send(finger(PointerKind::Up, 0, toSpan));
    Send(finger(PointerKind::Up, 1, toSpan));
    Step();
}

void Driver::SetFocus(bool focused) {
    // Does not go through `Send`, which refuses to work without the focus, so this can also give
    // the focus back.
    Desktop().Shell.SetFocused(focused);
    Step();
}

void Driver::Resize(int width, int height) {
    engine::Screen::Resize(width, height);
    Step(2);
}

void Driver::SetSafeArea(engine::Insets pixels) {
    engine::Screen::SetSafeInsets(pixels);
    Step(2);
}

Sight Driver::Look() {
    // Built anew for each call. What it reports holds for the present frame, so look again after a
    // step.
    return Sight(Desktop().Shell.Overlays);
}

bool Driver::Sees(const std::string& target) {
    return !Look().Find(target).empty();
}

bool Driver::CanTap(const std::string& target) {
    return ReachableArea(Look(), target).has_value();
}

engine::Object& Driver::Find(const std::string& target) {
    // The temporary `Sight` ends with this statement, so the object is taken out of it here.
    // Things drawn by an overlay have none.
    engine::Object* object = Locate(Look(), target).Object;
    if (!object) throw DriverError(fmt::format("\"{}\" is part of an overlay, not an object", target));
    return *object;
}

std::string Driver::TextOf(const std::string& target) {
    const Sight sight = Look();
    const Sight::Thing& found = Locate(sight, target);
    if (!found.Object) return found.Text;
    // Takes the first visible text within the object, in the order of `Things`. Without any the
    // result is empty, not an error.
    for (const Sight::Thing& thing : sight.Things()) {
        if (!thing.Text.empty() && thing.Object && thing.Object->IsWithin(*found.Object)) return thing.Text;
    }
    return "";
}

engine::Rect Driver::AreaOf(const Target& target) {
    if (const auto* point = std::get_if<Vec2>(&target)) return engine::Rect::Around(*point, {0, 0});
    return Locate(Look(), target).Area;
}

engine::Bitmap Driver::Screenshot() {
    return engine::ReadScreen([this](engine::DrawList& list) { Desktop().Shell.Overlays.Draw(list); });
}

void Driver::SaveScreenshot(const std::filesystem::path& file) {
    std::ofstream stream(file, std::ios::binary);
    stream << Screenshot().EncodePng() << std::flush;
    // Tested after the flush, so it catches a file that could not be opened as well as a failed
    // write.
    if (!stream) throw DriverError("cannot write " + file.string());
}

}  // namespace app
