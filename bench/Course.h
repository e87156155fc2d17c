#pragma once

#include <sys/types.h>

#include <chrono>
#include <optional>
#include <string>

#include "engine/core/Math.h"
#include "support/TemporaryFolder.h"

// A course takes the real game, in its window and on the real clock, over its screens, as a player would but
// without the display's events: it finds what to press as the tests do, and hands the presses to the game's
// input. It runs in a program of its own, started from the benchmarks' own, which watches it from outside.

namespace bench {

/// The courses. "idle" rests on every screen and pop-up, "levels" visits them briefly and then wins levels
/// one after another, and "bare" is a window of SDL's alone that shows one frame and waits.
inline constexpr const char* kCourseFlag = "--course";

/// The entry of the program that a `CourseProcess` starts: `PROGRAM --course NAME LEVELS [GAME FLAGS]`. It
/// writes a line to standard output as it goes: "rest SCREEN" when a screen has settled and will be left
/// alone for `CourseProcess::kRestSeconds`, "toured" after the screens, "level N" as each level is won,
/// "done" at its end and "failed: …" when it cannot go on.
int RunCourse(int argc, char** argv);

/// A game, or a bare window, that goes over a course on its own data folder.
class CourseProcess {
public:
    static constexpr float kRestSeconds = 4;

    /// On the X display `display`, such as ":1", or else on DISPLAY's. A game whose window loses the focus is
    /// held, so a course needs a display that shows no other window.
    CourseProcess(const std::string& course, glm::ivec2 size, int levels = 0,
                  const std::string& display = {});
    CourseProcess(const CourseProcess&) = delete;
    /// Ends it, if it has not ended.
    ~CourseProcess();

    /// The next line that it writes; empty once it has ended or `patience` has passed.
    std::optional<std::string> NextLine(std::chrono::seconds patience = std::chrono::seconds(60));

    /// The processor time of all its threads.
    double CpuSeconds() const;
    /// A line of /proc/PID/status in megabytes, such as "VmHWM".
    double Megabytes(const std::string& field) const;

private:
    test::TemporaryFolder folder_;
    pid_t pid_ = -1;
    int output_ = -1;
    std::string pending_;
};

}  // namespace bench
