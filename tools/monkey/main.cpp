// Plays the game at random, run after run on one data folder, and stops at the first thing that goes wrong.

#include <sys/wait.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <fstream>

#include "Monkey.h"
#include "support/Sanitizers.h"
#include "support/TemporaryFolder.h"

namespace {

using monkey::Tally;

// What sets one process apart from the next; `main` draws it from the dice.
struct Run {
    std::uint32_t Seed;
    long Frames;
    std::chrono::hours SinceFirstRun;
    /// It ends without notice, as when the phone kills the app.
    bool CutOff;
};

struct Options {
    std::uint32_t Seed = 1;
    long Frames = 100'000;
    monkey::Monkey::Habits Habits;
    std::string Shot;
};

std::filesystem::path TallyFile(const std::filesystem::path& folder) {
    return folder / "tally";
}

// Carries on from what earlier runs left in `folder`: the tally is read, added to and written
// back, and the game finds its old data at a later start time.
int Play(const Run& run, const Options& options, const std::filesystem::path& folder) {
    Tally tally = Tally::Read(TallyFile(folder));
    app::Driver game;
    game.Options.DataDir = folder / "data";
    game.StartTime += run.SinceFirstRun;
    monkey::Monkey player(game, run.Seed, options.Habits, tally);
    int status = EXIT_SUCCESS;
    try {
        player.Play(run.Frames);
    } catch (const std::exception& failure) {
        fmt::print("{}FOUND at frame {}: {}\n", game.Tree(), engine::Time::Frame(), failure.what());
        // A screenshot needs a game that still runs, and a path that was asked for.
        if (!options.Shot.empty() && game.Running()) game.SaveScreenshot(options.Shot);
        status = EXIT_FAILURE;
    }
    // Counted after a failure too, so that the final report includes the run that failed.
    ++tally["runs"];
    tally[Tally::kFrames] += static_cast<long>(engine::Time::Frame());
    // The temporary stream closes at the end of this statement, so the tally is on file before
    // `_exit` can end the process.
    std::ofstream(TallyFile(folder)) << tally.Text();
    std::fflush(nullptr);
    // `_exit` skips destructors and exit handlers, so the game gets no chance to shut down. It
    // skips the flushing of C streams as well, hence the flush before it.
    if (run.CutOff) ::_exit(status);
    return status;
}

/// Class-level state is real, so every run of the game needs a process of its own.
bool PlayInFreshProcess(const Run& run, const Options& options, const std::filesystem::path& folder) {
    // Text still in the buffer would be copied into the child and printed twice.
    std::fflush(nullptr);
    const pid_t child = ::fork();
    // `exit` ends the child here without unwinding `main`, so the child does not destroy the
    // `TemporaryFolder` that the parent still needs.
    if (child == 0) std::exit(Play(run, options, folder));
    int status = 0;
    // A status of 0 means a normal exit with code 0. Death by a signal gives another value, so a
    // crash counts as a failure, as does a fork that did not work.
    return child > 0 && ::waitpid(child, &status, 0) == child && status == 0;
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    CLI::App parser("Plays Klondike at random, without a display, and prints what it reached");
    parser.add_option("--seed", options.Seed, "Decides all that the player and the services do");
    parser.add_option("--frames", options.Frames, "Plays at least so many frames");
    parser.add_option("--draw-every", options.Habits.DrawEvery, "Draws about one in so many frames");
    parser.add_option("--shot", options.Shot, "Where to save the screen when something goes wrong");
    parser.add_flag("--verbose", options.Habits.Verbose, "Prints each action");
    CLI11_PARSE(parser, argc, argv);

    const test::TemporaryFolder folder;
    test::Dice dice(options.Seed);
    std::chrono::hours clock{0};
    Tally tally;
    bool sound = true;
    while (sound && tally[Tally::kFrames] < options.Frames) {
        // Braced initializers are evaluated from left to right, so the dice are thrown in a fixed
        // order and one seed gives the same list of runs.
        const Run run{
            .Seed = static_cast<std::uint32_t>(dice.Between(1, 1'000'000'000)),
            .Frames = std::min(dice.OneOf({1000L, 10'000L, 40'000L}), options.Frames - tally[Tally::kFrames]),
            .SinceFirstRun = clock += std::chrono::hours(dice.OneOf({1, 9, 30})),
            .CutOff = dice.OneIn(3)};
        sound = PlayInFreshProcess(run, options, folder.Path());
        tally = Tally::Read(TallyFile(folder.Path()));
    }
    fmt::print("{}Seed {}: {}\n", tally.Text(), options.Seed, sound ? "nothing went wrong" : "FAILED");
    return sound ? EXIT_SUCCESS : EXIT_FAILURE;
}
