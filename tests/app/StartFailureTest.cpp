/*
 * Starts the real program with data folders that it cannot use, and checks that it shows a window
 * and writes the reason to its error output. The cases run one after another on a shared virtual
 * display, so each has to clear away its window before the next one looks for its own.
 */
#include <fcntl.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include "engine/resources/Resources.h"
#include "platform/Files.h"
#include "support/TemporaryFolder.h"
#include "support/VirtualDisplay.h"

namespace app {
namespace {

using namespace std::chrono_literals;

/// Whether the display shows a window of that title.
bool Shows(const std::string& title) {
    return std::system(("xdotool search --name '^" + title + "$' >/dev/null 2>&1").c_str()) == 0;
}

TEST(StartFailure, AGameThatCannotUseItsFolderSaysWhyInAWindow) {
    for (const char* variable : {"WAYLAND_DISPLAY", "SDL_VIDEODRIVER"}) ::unsetenv(variable);
    const test::VirtualDisplay display;
    const test::TemporaryFolder folder;
    platform::ReplaceFile(folder.Path() / "file", "");
    const auto inUse = folder.Path() / "in use";
    std::filesystem::create_directory(inUse);
    // The test plays the other copy by holding the lock itself. The forked game inherits this
    // descriptor, but O_CLOEXEC closes it at exec, so the game has to open the folder anew and
    // meets the lock.
    const int lock = ::open(inUse.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    ASSERT_EQ(::flock(lock, LOCK_EX | LOCK_NB), 0);

    // A plain file in place of the folder, a path below a plain file, and a folder that is locked.
    const struct {
        std::filesystem::path dataDir;
        const char* line;
    } cases[] = {{folder.Path() / "file", "cannot write to the folder"},
                 {folder.Path() / "file/below", "cannot write to the folder"},
                 {inUse, "is in use by another copy of the game"}};
    for (const auto& [dataDir, line] : cases) {
        SCOPED_TRACE(dataDir);
        const auto errors = folder.Path() / "errors";
        const pid_t game = ::fork();
        if (game == 0) {
            ::setpgid(0, 0);  // With the dialog that it may start.
            ::freopen(errors.c_str(), "w", stderr);
            ::execl(KLONDIKE_PROGRAM, KLONDIKE_PROGRAM, "--data-dir", dataDir.c_str(), nullptr);
            ::_exit(127);
        }
        const auto deadline = std::chrono::steady_clock::now() + 20s;
        // waitpid answers 0 while the game runs, so a game that ends early stops the wait at once
        // instead of using up the 20 seconds.
        while (!Shows("Klondike") && ::waitpid(game, nullptr, WNOHANG) == 0 &&
               std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(50ms);
        EXPECT_TRUE(Shows("Klondike")) << "The game ended without a window that says why";
        ::kill(-game, SIGKILL);
        ::waitpid(game, nullptr, 0);
        EXPECT_THAT(engine::ReadFile(errors).value_or(""), testing::HasSubstr(line));
        // A window that lingers would pass for the next case's window.
        while (Shows("Klondike") && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(10ms);
    }
    ::close(lock);
}

}  // namespace
}  // namespace app
