#pragma once

#include <benchmark/benchmark.h>

#include <chrono>
#include <optional>

#include "app/Driver.h"
#include "platform/desktop/Window.h"
#include "support/TemporaryFolder.h"

namespace bench {

/// Makes sure that DISPLAY names an X server, starting one of the benchmarks' own that is big enough for a
/// 1440x2560 window when none is named. False, with the reason in `why`, when there is none to be had.
bool HaveDisplay(std::string& why);

/// The whole game on an empty data folder, in a window of its own that draws and presents each frame through
/// the game's own path. The driver keeps the time, so frames follow one another without waiting, unless
/// `Paced`.
class DrawnGame : private test::TemporaryFolder, public app::Driver {
public:
    explicit DrawnGame(glm::ivec2 size = {540, 960});
    /// The game ends before its window closes, as in the program.
    ~DrawnGame() { Quit(); }

    /// Each step begins a frame's time on the real clock after the one before, no sooner, as in the game's
    /// own loop, so that what workers do beside the frames has the time that it has in the game.
    bool Paced = false;
    /// A step is recorded when this holds before or after it.
    std::function<bool()> Counts = [] { return false; };
    /// The real time of each recorded step, and of those among them that put a new picture on the screen.
    std::vector<double> FrameSeconds, PresentedSeconds;
    /// When the first step that put a picture on the screen ended, whether recorded or not.
    std::optional<std::chrono::steady_clock::time_point> FirstPicture;

    void RecordFromNowOn();
    void StopRecording();
    /// Of the presented frames.
    double MeanFrame() const;
    double SlowestFrame() const;

private:
    std::optional<platform::Window> window_;
    std::optional<std::chrono::steady_clock::time_point> lastStep_;
};

/// The game boots once in a process, so each iteration runs `measure` in a fresh one. Its answer, in
/// seconds, is the iteration's time. Answers the mean of them, or 0 when the game did not get there.
double Report(benchmark::State& state, const std::function<double()>& measure);
/// A measure's time in seconds, with a few words on how it came about for the benchmark's label.
struct Measured {
    double Seconds = 0;
    std::string Label;
};
/// `Report`, with the label of the last iteration.
double ReportLabelled(benchmark::State& state, const std::function<Measured()>& measure);
/// The settings of a benchmark that uses `Report`.
void WholeGame(benchmark::internal::Benchmark* benchmark);

}  // namespace bench
