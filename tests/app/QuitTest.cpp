#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include "app/CloseButton.h"
#include "support/GameTest.h"
#include "support/Journeys.h"
#include "support/VirtualDisplay.h"

namespace app {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

/// The game's window, or 0.
unsigned long GameWindow() {
    FILE* search = ::popen("xdotool search --name '^Klondike$' 2>/dev/null", "r");
    unsigned long window = 0;
    if (std::fscanf(search, "%lu", &window) != 1) window = 0;
    ::pclose(search);
    return window;
}

class Quitting : public test::GameTest {};

TEST_F(Quitting, ClosingOrASignalEndsTheGameWhileASaveHangs) {
    for (const char* variable : {"WAYLAND_DISPLAY", "SDL_VIDEODRIVER"}) ::unsetenv(variable);
    const test::VirtualDisplay display;
    const struct {
        const char* what;
        std::function<void(pid_t, unsigned long)> ask;
    } ways[] = {{"a closed window", [](pid_t, unsigned long window) { test::PressCloseButton(window); }},
                {"SIGTERM", [](pid_t game, unsigned long) { ::kill(game, SIGTERM); }},
                {"SIGINT", [](pid_t game, unsigned long) { ::kill(game, SIGINT); }}};
    for (const auto& [what, ask] : ways) {
        SCOPED_TRACE(what);
        for (const auto& file : std::filesystem::directory_iterator(Folder.Path())) remove_all(file);
        // A level under way, whose timer changes the session that the end saves.
        test::InFreshProcess([&] {
            test::StartAtTable(*this);
            Quit();
        });
        const pid_t game = ::fork();
        if (game == 0) {
            ::execl(KLONDIKE_PROGRAM, KLONDIKE_PROGRAM, "--data-dir", Folder.Path().c_str(), "--offline",
                    nullptr);
            ::_exit(127);
        }
        unsigned long window = 0;
        for (const auto deadline = Clock::now() + 20s; !window && Clock::now() < deadline;) {
            std::this_thread::sleep_for(50ms);
            window = GameWindow();
        }
        ASSERT_NE(window, 0u);
        std::this_thread::sleep_for(3s);
        // A write to these waits for a reader that never comes, as on a disk that hangs.
        for (const char* file : {"temp_SessionFile.dat.new", "temp_ProfileFile.dat.new"})
            ASSERT_EQ(::mkfifo((Folder.Path() / file).c_str(), 0600), 0);

        const auto asked = Clock::now();
        ask(game, window);
        int status = 0;
        while (::waitpid(game, &status, WNOHANG) == 0 && Clock::now() < asked + 10s)
            std::this_thread::sleep_for(5ms);
        // The game itself sees to the second; this only tells an end from a hang, also in a slow build.
        const auto took = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - asked);
        EXPECT_LT(took, 5s) << "The game hung";
        fmt::print("{}: ended {} ms after it was asked to\n", what, took.count());
        if (took >= 10s) {
            ::kill(game, SIGKILL);
            ::waitpid(game, nullptr, 0);
        }
    }
}

}  // namespace
}  // namespace app
