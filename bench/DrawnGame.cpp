/*
 * Runs the whole game in a real window and times its frames for the benchmarks. A DrawnGame
 * replaces the driver's RunStep with one that draws, presents and records each frame; Report and
 * ReportLabelled run a measure in a fresh process for each iteration and pass its time on to the
 * benchmark library. HaveDisplay has to succeed before a game is made, which ReportLabelled sees
 * to.
 */
#include "DrawnGame.h"

#include <fmt/format.h>

#include <numeric>
#include <thread>

#include "support/FreshProcess.h"
#include "support/VirtualDisplay.h"

namespace bench {

bool HaveDisplay(std::string& why) {
    // Worked out once; later calls get the same answer. The two variables are removed because they
    // could lead SDL to a driver other than X11.
    static const std::string failure = []() -> std::string {
        for (const char* variable : {"WAYLAND_DISPLAY", "SDL_VIDEODRIVER"}) ::unsetenv(variable);
        if (const char* display = std::getenv("DISPLAY"); display && *display) return "";
        try {
            // The benchmarks' children inherit it; it ends with this process.
            static const test::VirtualDisplay display("1600x2700x24");
            return "";
        } catch (const std::exception& error) {
            return fmt::format("DISPLAY is not set, and no Xvfb could be started: {}", error.what());
        }
    }();
    why = failure;
    return failure.empty();
}

DrawnGame::DrawnGame(glm::ivec2 size) {
    Options.DataDir = Path();
    Options.Locale = "en_US";
    Options.Size = size;
    // Comes after the options, which the desktop and the window are made from.
    window_.emplace(Desktop().Options, Desktop().Shell);
    RunStep = [this](platform::Shell&) {
        const bool counts = Counts();
        if (Paced && lastStep_) {
            // A step that is already late starts at once, and the next is timed from its real
            // start, so delays are not made up for.
            std::this_thread::sleep_until(*lastStep_ + std::chrono::duration_cast<std::chrono::nanoseconds>(
                                                           std::chrono::duration<double>(kFrame)));
        }
        // Taken after the sleep, which therefore does not count as frame time.
        const auto start = std::chrono::steady_clock::now();
        lastStep_ = start;
        const bool presented = window_->RunFrame(kFrame);
        const auto end = std::chrono::steady_clock::now();
        const std::chrono::duration<double> taken = end - start;
        if (presented && !FirstPicture) FirstPicture = end;
        if (!counts && !Counts()) return;
        FrameSeconds.push_back(taken.count());
        if (presented) PresentedSeconds.push_back(taken.count());
    };
}

void DrawnGame::RecordFromNowOn() {
    Counts = [] { return true; };
}

void DrawnGame::StopRecording() {
    Counts = [] { return false; };
}

// Needs at least one recorded frame that was presented, as their number is the divisor.
double DrawnGame::MeanFrame() const {
    return std::reduce(PresentedSeconds.begin(), PresentedSeconds.end()) /
           static_cast<double>(PresentedSeconds.size());
}

double DrawnGame::SlowestFrame() const {
    return std::ranges::max(FrameSeconds);
}

double Report(benchmark::State& state, const std::function<double()>& measure) {
    return ReportLabelled(state, std::function<Measured()>([&] { return Measured{measure(), ""}; }));
}

double ReportLabelled(benchmark::State& state, const std::function<Measured()>& measure) {
    std::string why;
    if (!HaveDisplay(why)) {
        state.SkipWithError(why.c_str());
        return 0;
    }
    double sum = 0;
    for (auto _ : state) {
        // The time, a space, and the label.
        const std::string answer = test::FromFreshProcess([&] {
            const Measured measured = measure();
            return fmt::format("{} {}", measured.Seconds, measured.Label);
        });
        if (answer.empty()) {
            state.SkipWithError("The game did not get there");
            return 0;
        }
        // Splits at the first space only, so "0.25 two words" gives 0.25 and the label "two
        // words".
        const std::size_t space = answer.find(' ');
        const double seconds = std::stod(answer.substr(0, space));
        state.SetIterationTime(seconds);
        state.SetLabel(answer.substr(space + 1));
        sum += seconds;
    }
    return sum / static_cast<double>(state.iterations());
}

void WholeGame(benchmark::internal::Benchmark* benchmark) {
    // Manual time makes the library use SetIterationTime instead of timing the fresh process as
    // well.
    benchmark->UseManualTime()->Iterations(2)->Unit(benchmark::kMillisecond);
}

}  // namespace bench
