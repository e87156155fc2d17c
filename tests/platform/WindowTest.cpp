#include "platform/desktop/Window.h"

#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "engine/input/Screen.h"
#include "support/DesktopTest.h"

namespace platform {
namespace {

using namespace engine;

/// An X server of the test's own, which DISPLAY names while it lives.
class VirtualDisplay {
public:
    VirtualDisplay() {
        int ends[2];
        if (::pipe(ends) != 0 || (server_ = ::fork()) < 0) throw std::runtime_error("Cannot start a process");
        if (server_ == 0) Become(ends[1]);
        ::close(ends[1]);
        std::string name = ":";
        for (char digit; ::read(ends[0], &digit, 1) == 1 && digit != '\n';) name += digit;
        ::close(ends[0]);
        if (name == ":") throw std::runtime_error("Xvfb did not start");
        ::setenv("DISPLAY", name.c_str(), 1);
    }
    VirtualDisplay(const VirtualDisplay&) = delete;
    ~VirtualDisplay() {
        ::kill(server_, SIGTERM);
        ::waitpid(server_, nullptr, 0);
    }

private:
    [[noreturn]] static void Become(int report) {
        ::prctl(PR_SET_PDEATHSIG, SIGTERM);
        ::execlp("Xvfb", "Xvfb", "-displayfd", std::to_string(report).c_str(), "-screen", "0", "1280x800x24",
                 "-noreset", nullptr);
        ::_exit(EXIT_FAILURE);
    }

    pid_t server_ = 0;
};

void Xdotool(const std::string& commands) {
    EXPECT_EQ(std::system(("xdotool search --name '^Klondike$' " + commands).c_str()), 0) << commands;
}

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

TEST_F(WindowTest, WithoutADisplayItSaysSo) {
    const auto open = [&] { Window(Desktop.Options, Desktop.Shell); };
    EXPECT_THAT(open, testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("no display")));
    ::setenv("DISPLAY", ":54321", 1);
    EXPECT_THAT(open,
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("cannot open the display")));
}

}  // namespace
}  // namespace platform
