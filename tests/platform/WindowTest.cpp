#include "platform/desktop/Window.h"

#include <unistd.h>

#include <csignal>
#include <optional>
#include <thread>

#include "engine/core/MainThread.h"
#include "engine/input/Screen.h"
#include "support/DesktopTest.h"
#include "support/VirtualDisplay.h"

namespace platform {
namespace {

using namespace engine;
using test::VirtualDisplay;
using test::Xdotool;

/// Works the window from outside and waits for each thing to arrive.
class Player : public Component {
public:
    std::string Reached = "the start";

private:
    void OnStart() override {
        StartRoutine(Play());
        After(60, App::Quit, Clock::Real);
    }

    Routine Play() {
        Xdotool("mousemove --window %1 100 50 click 1");
        co_await Until(&Input::PointerPressed);
        EXPECT_EQ(Input::PointerPosition(), Vec2(100.5f, Screen::Size().y - 50.5f));
        co_await Until(&Input::PointerReleased);
        Reached = "the click";

        Xdotool("windowsize %1 1 1");
        co_await Until([] { return Screen::Size() == Vec2(1, 1); });
        std::string storm;
        for (int side = 10; side < 700; side += 23)
            storm += fmt::format("windowsize %1 {} {} ", side, 700 - side);
        Xdotool(storm + "windowsize %1 640 360");
        co_await Until([] { return Screen::Size() == Vec2(640, 360); });
        EXPECT_EQ(Screen::Orientation(), DeviceOrientation::LandscapeLeft);
        Reached = "the resize";

        Xdotool("windowfocus --sync %1 key --window 0 Escape");
        co_await Until([] { return Input::KeyPressed(Key::Back); });
        Reached = "the end";
        std::raise(SIGTERM);
    }
};

/// Lets the window rest with a condition that only work posted from another thread makes true, and then
/// with nothing due at all until a signal comes from another thread, and notes how long each took to wake it.
class Sleeper : public Component {
public:
    using Clock = std::chrono::steady_clock;

    /// Sends `wake` from another thread once the window has rested for a while, and notes when.
    void WakeLater(std::function<void()> wake) {
        if (waker_.joinable()) waker_.join();
        waker_ = std::thread([this, wake = std::move(wake)] {
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
            Asked = Clock::now();
            wake();
        });
    }

    ~Sleeper() override {
        if (waker_.joinable()) waker_.join();
    }

    Clock::time_point Asked;
    std::optional<Clock::duration> PostTook;

private:
    void OnStart() override { StartRoutine(Sleep()); }

    Routine Sleep() {
        const auto posted = std::make_shared<bool>(false);
        WakeLater([posted] { MainThread::Post([posted] { *posted = true; }); });
        const auto holds = [&posted] { return *posted; };
        co_await Until(holds);
        PostTook = Clock::now() - Asked;
        WakeLater([] { ::kill(::getpid(), SIGTERM); });
    }

    std::thread waker_;
};

class WindowTest : public test::DesktopTest {
protected:
    WindowTest() {
        for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"}) ::unsetenv(variable);
    }
};

TEST_F(WindowTest, FitsASmallDisplayTakesRealInputAndEndsOnASignal) {
    const VirtualDisplay display;
    Window window(Desktop.Options, Desktop.Shell);
    EXPECT_EQ(Screen::Size(), Vec2(414, 736));

    const auto& player = Scenes::ActiveRoot().Add<Player>();
    window.Run();
    EXPECT_EQ(player.Reached, "the end");
    EXPECT_FALSE(App::QuitRequested());
}

TEST_F(WindowTest, ARestEndsForWorkPostedFromAnotherThreadAndForASignal) {
    const VirtualDisplay display;
    Window window(Desktop.Options, Desktop.Shell);
    auto& sleeper = Scenes::ActiveRoot().Add<Sleeper>();
    window.Run();
    const auto signalTook = Sleeper::Clock::now() - sleeper.Asked;

    // Either would wait for the rest's safety net of a second otherwise.
    using std::chrono::milliseconds;
    ASSERT_TRUE(sleeper.PostTook);
    EXPECT_LT(*sleeper.PostTook, milliseconds(500));
    EXPECT_LT(signalTook, milliseconds(500));
}

TEST_F(WindowTest, WithoutADisplayItSaysSo) {
    const auto open = [&] { Window(Desktop.Options, Desktop.Shell); };
    EXPECT_THAT(open, testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("no display")));
    ::setenv("DISPLAY", ":54321", 1);
    EXPECT_THAT(open,
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("cannot open the display")));
}

}  // namespace
}  // namespace platform
