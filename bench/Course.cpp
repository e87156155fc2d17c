/*
 * Drives the real game through its screens in a child process while a parent process watches from
 * outside. In the child, RunCourse boots the game and attaches a Course, whose routine finds
 * targets through app::Sight, pushes pointer and key events into the shell and prints a line at
 * each stage; the "bare" course shows a plain SDL window instead. In the parent, CourseProcess
 * starts this same program with its standard output on a pipe, reads those lines with NextLine and
 * takes processor time and memory from /proc. The parent learns where the course stands from the
 * printed lines, so their wording matters to both sides.
 */
#include "Course.h"

#include <SDL.h>
#include <fmt/format.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iostream>

#include "app/Boot.h"
#include "app/Flags.h"
#include "app/Sight.h"
#include "engine/App.h"
#include "engine/audio/AudioOutput.h"
#include "engine/scene/Component.h"
#include "engine/scene/Scenes.h"
#include "game/Ads/Core/ZorvanGDPRManager.h"
#include "game/economy/IAPs/IAPManager_Template.h"
#include "game/economy/roulette/ChestPopUp.h"
#include "game/progression/GameFlow/LoadingScreenManager_Template.h"
#include "game/table/CardTableEvents.h"
#include "game/toolkit/PopUps/PopUp_Template.h"
#include "platform/desktop/Desktop.h"
#include "platform/desktop/Window.h"
#include "screens/Theme.h"
#include "support/Prizes.h"
#include "support/TableJourneys.h"

namespace bench {
namespace {

using engine::RealSeconds;
using engine::Routine;
using engine::Vec2;

// The most that a wait may add up to before the course fails. Waits count kPoll for each look
// instead of reading a clock, so 60 / 0.1 gives about 600 looks.
constexpr float kPatience = 60;
constexpr float kPoll = 0.1f;
// How many presses TapAway makes before it gives up on a target.
constexpr int kAttempts = 5;
/// Real seconds that a pressed button is given to go.
constexpr float kPatienceForAnswer = 2;
/// What a screen is given to settle before it counts as at rest.
constexpr float kSettleSeconds = 1.5f;
/// While the levels are won, frames come as fast as they can be made and game time runs this much faster,
/// which keeps the course short. A frame's game time stays capped, so the animations still show every step.
constexpr float kLevelsTimeScale = 20;
constexpr int kLevelsFrameRate = 1000;

// The flush in std::endl matters: standard output is a pipe here, and a buffered line would reach
// the watching process late.
void Say(const std::string& line) {
    std::cout << line << std::endl;
}

/// Goes over a course in the real game's window. Presses reach the game's input as the window's would.
class Course : public engine::Component {
public:
    Course(platform::Shell& shell, std::string name, int levels)
        : shell_(shell), name_(std::move(name)), levels_(levels) {}

private:
    // Thrown when a wait runs out or a target will not go. It passes up through the awaiting
    // routines to Run, which reports it.
    struct Failure : std::runtime_error {
        using std::runtime_error::runtime_error;
    };

    // Listens for the deal before the routine starts, so that no deal can come before there is a
    // listener to set dealt_.
    void OnStart() override {
        game::GEvent_Game_Initialize_PlayerInterface::RegisterListener(this, [this] { dealt_ = true; });
        StartRoutine(Run());
    }

    // Both outcomes end in Quit, so a course that fails still ends its program instead of leaving
    // the game open.
    Routine Run() {
        try {
            co_await Tour();
            Say("toured");
            for (int level = 1; level <= levels_; ++level) {
                co_await WinALevel();
                Say(fmt::format("level {}", level));
            }
            Say("done");
        } catch (const std::exception& failure) {
            Say(fmt::format("failed: {}", failure.what()));
            // The reason goes to standard output for the watching process; what is on the screen
            // goes to standard error, where it cannot be mistaken for a line of the course.
            std::cerr << app::Sight(shell_.Overlays).Describe();
        }
        engine::App::Quit();
    }

    /// Every screen and every pop-up of the table, resting on each when the course is "idle".
    Routine Tour() {
        // The steps depend on one another: each leaves the game where the next one expects it, so
        // a step moved or dropped makes a later wait run out.
        co_await ArriveAtMenu();
        co_await Rest("Menu");
        co_await OpenAndRest("Bar/Settings", "Settings");
        co_await OpenAndRest("Bar/Backgrounds", "Theme");
        co_await WaitUntil(
            [] { return game::IAPManager_Template::i() && game::IAPManager_Template::i()->isInitialized(); },
            "the store");
        co_await OpenAndRest("Shop", "Shop");
        // Leaving the shop without buying points to the wheel.
        co_await TapAway("OkButton");
        co_await WaitUntil([] { return !game::PopUp_Template::IsAnyPopUpActive(); }, "the offer to close");

        test::RigWheel(0);
        co_await Tap("Roulette");
        co_await WaitFor("RoulettePopUp/Spin");
        co_await Rest("Wheel");
        co_await Tap("RoulettePopUp/Spin");
        co_await TapAway("NoAd");
        co_await TapAway("ChestPopUp/Continue");
        co_await WaitUntil([] { return !game::PopUp_Template::IsAdvancedPopUpActive(); },
                           "the wheel to close");

        game::ChestPopUp::SetChest_Normal(
            game::RewardData::Deserialize_Rewards("1000;10;5;3;12"),
            {game::ChestPopUp::REWARD_TITLE_KEY_STARTER_KIT, game::ChestPopUp::REWARD_IMAGE_KEY_NORMAL});
        co_await WaitFor("OpenChest");
        co_await Rest("Chest");
        co_await Tap("OpenChest");
        co_await TapAway("ChestPopUp/Continue");
        co_await WaitUntil([] { return !game::PopUp_Template::IsAdvancedPopUpActive(); },
                           "the chest to close");

        co_await Tap("Map");
        co_await ArriveAt("LevelsMenu");
        co_await Rest("Map");
        co_await Back();
        co_await ArriveAt("Menu");

        co_await Tap("Play");
        co_await WaitFor("NoButton");
        co_await Rest("FirstPlay");
        co_await TapAway("NoButton");
        co_await WaitFor("GotIt");
        co_await Rest("Gestures");
        // "GotIt" is still on the screen at this point; ArriveAtTable is what presses it, and then
        // waits for the deal.
        co_await ArriveAtTable();
        co_await Rest("Table");

        // Takes the focus away and gives it back through the shell, without the display's part in
        // it, to bring up the pause screen with its "Resume" button.
        shell_.SetFocused(false);
        co_await RealSeconds(0.5f);
        shell_.SetFocused(true);
        co_await WaitFor("Resume");
        co_await Rest("Pause");
        co_await TapAway("Resume");

        co_await Tap("New");
        co_await WaitFor("ChangeMode");
        co_await Rest("Restart");
        co_await TapAway("ChangeMode");
        co_await WaitFor("StartGame");
        co_await Rest("NewGame");
        co_await ArriveAtTable();

        // Starts from a prepared layout in which playing the queen of spades is enough to bring up
        // the offer to finish.
        co_await ResumeAt(test::kNearlyWon, 1);
        test::PlayCard("QS");
        co_await WaitFor("Finish");
        co_await Rest("Autocomplete");
        co_await TapAway("Finish");
        co_await WaitFor("Share");
        co_await Rest("Win");
        co_await TapAway("WinPopUp/Continue");
        co_await ArriveAtTable();

        // The counterpart for a lost game: after the ace of hearts is played, the pop-up with
        // "KeepPlaying" has to appear.
        co_await ResumeAt(test::kNearlyStuck, 120);
        test::PlayCard("AH");
        co_await WaitFor("KeepPlaying");
        co_await Rest("NoMoreMoves");
        co_await TapAway("KeepPlaying");
    }

    Routine WinALevel() {
        // Set here and not in OnStart, so that the tour before it runs at the normal pace. Nothing
        // sets them back, as winning levels is the last part of a course.
        engine::Time::Scale = kLevelsTimeScale;
        engine::App::TargetFrameRate = kLevelsFrameRate;
        co_await ResumeAt(test::kNearlyWon, game::GoToGameParameters::kNextLevel);
        test::PlayCard("QS");
        co_await TapAway("Finish");
        co_await TapAway("WinPopUp/Continue");
        // It may lead to the map, through the loading screen.
        co_await RealSeconds(0.5f);
        co_await WaitUntil([] { return !game::LoadingScreenManager_Template::InLoadingScreen; },
                           "the end of the loading screen");
        co_await engine::Seconds(3);
    }

    // The ways of tests/support, on the real clock.

    Routine ArriveAtMenu() {
        using Consent = game::ZorvanGDPRManager;
        // Either outcome ends the wait: the consent pop-up is open, or the profile already holds
        // an answer. The profile is tested for null first because it may not exist this early.
        co_await WaitUntil(
            [] {
                return Consent::GPDR_Popup_Opened ||
                       (game::Profile::instance() &&
                        Consent::GDPR_Profile() != game::ZorvanGDPR::GDPRAnswerEnum::NoAnswer);
            },
            "the consent check");
        if (Consent::GPDR_Popup_Opened) co_await TapAway("YesButton");
        co_await ArriveAt("Menu");
    }

    // The name alone is not enough: the scene may already be active while the loading screen still
    // covers it. The condition captures `scene` by reference, which holds because this routine's
    // frame lives until the wait is over.
    Routine ArriveAt(std::string scene) {
        co_await WaitUntil(
            [&] {
                return engine::Scenes::ActiveName() == scene &&
                       !game::LoadingScreenManager_Template::InLoadingScreen;
            },
            "the scene " + scene);
    }

    /// Answers what comes before the deal, as a player who has played before and declines a rating.
    Routine ArriveAtTable() {
        // Forgets earlier deals, so that only one announced during this wait ends it.
        dealt_ = false;
        for (float waited = 0; !dealt_; waited += kPoll) {
            if (waited > kPatience) throw Failure("waited in vain for the deal");
            // At most one answer is pressed in each round, the first of the list that can be
            // reached; the break leaves the others for the next look, when the screen may have
            // changed.
            for (const char* answer : {"YesButton", "StartGame", "GotIt"}) {
                if (!Reach(answer)) continue;
                co_await engine::Seconds(0.4f);
                // Looks again after the pause, since the button may have gone meanwhile.
                // "YesButton" also belongs to the rating request: when "rate" is in sight,
                // "NoButton" is pressed instead.
                if (Reach(answer))
                    Press(*Reach(answer == std::string("YesButton") && Sees("rate") ? "NoButton" : answer));
                break;
            }
            co_await engine::Seconds(kPoll);
        }
    }

    // Puts a session and a prepared tableau in place before going to the game, which then has a
    // position to resume. `level` may be kNextLevel; CalculateGoToParameters turns it into the
    // numbers that the session needs.
    Routine ResumeAt(game::Layout layout, int level) {
        const auto to = game::GameFlow::i()->CalculateGoToParameters({.LevelToGoTo = level});
        test::CurrentSession().StartSession(to.LevelToGoTo, to.RelativeLevel, to.Tile, to.FinalLevel);
        test::CurrentTableau() = game::Position(layout);
        game::Profile::instance()->FirstLevelStarted = true;
        ++game::Profile::instance()->Played_Levels;
        game::GameFlow::i()->GoToGame(level);
        co_await ArriveAtTable();
    }

    Routine OpenAndRest(std::string button, std::string screen) {
        co_await Tap(button);
        // Twice the time that a screen takes to come in, so that Rest does not begin during the
        // animation.
        co_await RealSeconds(2 * screens::theme::kEnterSeconds);
        co_await Rest(screen);
        co_await TapAway("Close");
    }

    /// Leaves the screen alone, and says so once it has settled.
    Routine Rest(std::string screen) {
        // Courses other than "idle" pass straight through, which is how "levels" makes the same
        // tour briefly.
        if (name_ != "idle") co_return;
        co_await RealSeconds(kSettleSeconds);
        // Said after the settling time and before the rest, so that a measurement begun on this
        // line covers a quiet screen.
        Say("rest " + screen);
        co_await RealSeconds(CourseProcess::kRestSeconds);
    }

    // The player.

    /// Once `target` has come in and settled, as a player would.
    Routine Tap(std::string target) {
        // Waits twice: a target can stand still for a moment before its pop-up has come in fully,
        // so its place is checked again after the entry time. The second wait also ensures that
        // Reach has a point to give.
        co_await WaitFor(target);
        // Pop-ups come in on the real clock.
        co_await RealSeconds(screens::theme::kEnterSeconds + 0.05f);
        co_await WaitFor(target);
        Press(*Reach(target));
        co_await engine::Seconds(0.3f);
    }

    /// Taps `target` until it has gone, for a press that came too soon to be taken.
    Routine TapAway(std::string target) {
        // Makes sure that the target has appeared at all; without this, one that has not come yet
        // would pass for one that has gone.
        co_await WaitFor(target);
        for (int attempt = 0; attempt < kAttempts && Sees(target); ++attempt) {
            co_await Tap(target);
            // Looks about 20 times (2 / 0.1) after each press and stops as soon as the target is
            // gone. Sees asks only whether it exists, so a target covered by something else still
            // counts as there.
            for (float waited = 0; waited < kPatienceForAnswer && Sees(target); waited += kPoll)
                co_await RealSeconds(kPoll);
        }
        if (Sees(target)) throw Failure(fmt::format("\"{}\" stays after {} presses", target, kAttempts));
    }

    Routine Back() {
        shell_.Push(engine::Key::Back);
        co_await RealSeconds(0.3f);
    }

    // Down and up at the same point, with no frame between them, make a tap and not a drag.
    void Press(Vec2 point) {
        using Kind = engine::Input::PointerEvent::Kind;
        shell_.Push(engine::Input::PointerEvent{Kind::Down, point});
        shell_.Push(engine::Input::PointerEvent{Kind::Up, point});
    }

    /// Until the pointer reaches `target` and it has come to rest.
    Routine WaitFor(std::string target) {
        // The area at the previous look. Two looks in a row must agree to within 1 unit at both
        // corners, so at least one kPoll passes even for a target at rest. A look that cannot
        // reach the target empties it, and the comparison starts afresh.
        std::optional<engine::Rect> last;
        for (float waited = 0;; waited += kPoll) {
            const auto before = std::exchange(last, AreaOf(target));
            if (before && last && glm::distance(before->Min(), last->Min()) < 1 &&
                glm::distance(before->Max(), last->Max()) < 1)
                co_return;
            if (waited > kPatience) throw Failure(fmt::format("waited in vain for \"{}\"", target));
            co_await engine::Seconds(kPoll);
        }
    }

    Routine WaitUntilGone(std::string target) {
        co_await WaitUntil([&] { return !Sees(target); }, '"' + target + "\" to go");
    }

    // Tests the condition before the first pause, so one that already holds costs no time.
    // `condition` and `what` are taken by value because a coroutine keeps its parameters in its
    // own frame across suspensions.
    template <class Condition>
    Routine WaitUntil(Condition condition, std::string what) {
        for (float waited = 0; !condition(); waited += kPoll) {
            if (waited > kPatience) throw Failure("waited in vain for " + what);
            co_await engine::Seconds(kPoll);
        }
    }

    // Looking.

    std::optional<Vec2> Reach(const std::string& target) const {
        // A new Sight for each look, since the screen changes between frames. When several things
        // match, the first one counts.
        const app::Sight sight(shell_.Overlays);
        const auto found = sight.Find(target);
        return found.empty() ? std::nullopt : sight.Reach(*found.front());
    }

    // Empty both when nothing matches and when the match cannot be reached, so WaitFor treats a
    // covered button like a missing one.
    std::optional<engine::Rect> AreaOf(const std::string& target) const {
        const app::Sight sight(shell_.Overlays);
        const auto found = sight.Find(target);
        if (found.empty() || !sight.Reach(*found.front())) return std::nullopt;
        return found.front()->Area;
    }

    bool Sees(const std::string& target) const { return !app::Sight(shell_.Overlays).Find(target).empty(); }

    // Held by reference: the Desktop in RunCourse owns it and has to outlive this component.
    platform::Shell& shell_;
    std::string name_;
    int levels_;
    // Set by the listener of OnStart and cleared by ArriveAtTable.
    bool dealt_ = false;
};

/// SDL's window alone: one frame, then nothing but waiting for events.
int RunBare(glm::ivec2 size) {
    // As the game's window does without a graphics device: else SDL backs the surface with OpenGL.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return EXIT_FAILURE;
    SDL_Window* window = SDL_CreateWindow("Klondike", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x,
                                          size.y, SDL_WINDOW_SHOWN);
    if (!window) return EXIT_FAILURE;
    SDL_Surface* surface = SDL_GetWindowSurface(window);
    SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, 32, 74, 48));
    SDL_UpdateWindowSurface(window);
    const auto start = std::chrono::steady_clock::now();
    // 5.5 seconds in all: 1.5 to settle and 4 at rest, the same figures as for a screen of the
    // game, so that the two can be compared.
    const auto rest = std::chrono::duration<float>(kSettleSeconds + CourseProcess::kRestSeconds);
    bool said = false;
    for (SDL_Event event; std::chrono::steady_clock::now() - start < rest;) {
        // Sleeps until an event comes or a second has passed, so that the window costs next to no
        // processor time while the clock is still looked at.
        SDL_WaitEventTimeout(&event, 1000);
        if (!said && std::chrono::steady_clock::now() - start > std::chrono::duration<float>(kSettleSeconds))
            said = (Say("rest BareSdl"), true);
    }
    Say("done");
    SDL_DestroyWindow(window);
    SDL_Quit();
    return EXIT_SUCCESS;
}

}  // namespace

// The function's try block covers the start of the game too, so an error there also reaches the
// watching process as a "failed" line.
int RunCourse(int argc, char** argv) try {
    if (argc < 4) throw std::runtime_error("a course needs a name and a number of levels");
    const std::string name = argv[2];
    std::vector<const char*> arguments{argv[0]};
    // Leaves out the course's own three arguments. From "klondike --course levels 20 --size
    // 540x960" the game's parser gets "klondike --size 540x960".
    arguments.insert(arguments.end(), argv + 4, argv + argc);
    auto flags = app::ParseFlags(app::Program::Game, static_cast<int>(arguments.size()), arguments.data());
    if (!flags) return EXIT_FAILURE;
    // Branches off before the game's content, audio and desktop are set up, so that the bare
    // window is measured without them.
    if (name == "bare") return RunBare(flags->Device.Size.value_or(platform::DeviceOptions::kDefaultSize));

    // As the program's main does.
    flags->Device.HasDisplay = true;
    flags->Device.Locale = "en_US";
    app::ShareTheHeap();
    app::LoadContent();
    // The window uses the desktop's options and shell, so the desktop is declared first and
    // destroyed last.
    platform::Desktop desktop(flags->Device);
    platform::Window window(desktop.Options, desktop.Shell);
    engine::AudioOutput::Open();
    app::StartGame();
    engine::Object& host = engine::Scenes::ActiveRoot().AddChild("Course");
    // The course goes through several scenes, so its host must outlast the one in which it was
    // made.
    engine::Scenes::Keep(host);
    // std::stoi throws when the number of levels is not a number, which ends in the handler below.
    host.Add<Course>(desktop.Shell, name, std::stoi(argv[3]));
    window.Run();
    engine::App::Shutdown();
    return EXIT_SUCCESS;
} catch (const std::exception& failure) {
    Say(fmt::format("failed: {}", failure.what()));
    return EXIT_FAILURE;
}

// Starts the course in a child process. The argument order given to execl is the one that
// RunCourse reads: name in argv[2], levels in argv[3], game flags from argv[4] on.
CourseProcess::CourseProcess(const std::string& course, glm::ivec2 size, int levels,
                             const std::string& display) {
    int ends[2];
    if (::pipe(ends) != 0) throw std::runtime_error("cannot make a pipe");
    // Empties the buffers of standard output before the fork, so that the child does not start
    // with a copy of unwritten text.
    std::fflush(nullptr);
    pid_ = ::fork();
    // Only the child comes in here, and it never goes back to the caller: execl replaces it, or
    // _exit ends it without running the parent's exit handlers.
    if (pid_ == 0) {
        ::dup2(ends[1], STDOUT_FILENO);
        ::close(ends[0]);
        ::close(ends[1]);
        // Changed in the child alone; the parent's own DISPLAY stays as it was.
        if (!display.empty()) ::setenv("DISPLAY", display.c_str(), 1);
        const std::string levelCount = std::to_string(levels),
                          sizeText = fmt::format("{}x{}", size.x, size.y);
        const std::string folder = folder_.Path().string();
        ::execl("/proc/self/exe", "klondike", kCourseFlag, course.c_str(), levelCount.c_str(), "--size",
                sizeText.c_str(), "--data-dir", folder.c_str(), nullptr);
        ::_exit(127);
    }
    ::close(ends[1]);
    // The parent keeps just the read end. As it has closed its copy of the write end, a read
    // reports the end of the stream once the child's side is closed.
    output_ = ends[0];
}

// Waits for the child after the signal, which leaves no zombie and lets folder_, destroyed after
// this body, outlive the process that works in it.
CourseProcess::~CourseProcess() {
    // The test matters: kill with -1, the value pid_ starts with, would signal every process that
    // this user may signal.
    if (pid_ > 0) {
        ::kill(pid_, SIGTERM);
        ::waitpid(pid_, nullptr, 0);
    }
    if (output_ >= 0) ::close(output_);
}

std::optional<std::string> CourseProcess::NextLine(std::chrono::seconds patience) {
    // One deadline for the whole call, so that output arriving in small pieces cannot stretch the
    // patience.
    const auto end = std::chrono::steady_clock::now() + patience;
    while (true) {
        // A single read can bring several lines. After "toured\nlevel 1\n" this call returns
        // "toured", and the next one finds "level 1" here without reading.
        if (const auto newline = pending_.find('\n'); newline != std::string::npos) {
            std::string line = pending_.substr(0, newline);
            pending_.erase(0, newline + 1);
            return line;
        }
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now());
        pollfd ready{output_, POLLIN, 0};
        // On a timeout an unfinished line stays in pending_, and a later call goes on with it.
        if (left.count() <= 0 || ::poll(&ready, 1, static_cast<int>(left.count())) <= 0) return std::nullopt;
        char buffer[512];
        const ssize_t read = ::read(output_, buffer, sizeof buffer);
        if (read <= 0) return std::nullopt;
        pending_.append(buffer, static_cast<std::size_t>(read));
    }
}

double CourseProcess::CpuSeconds() const {
    double seconds = 0;
    std::error_code gone;
    // With the error code, a process that has gone gives an empty listing, and so 0, instead of an
    // exception.
    for (const auto& task : std::filesystem::directory_iterator(fmt::format("/proc/{}/task", pid_), gone)) {
        std::ifstream schedstat(task.path() / "schedstat");
        std::uint64_t nanoseconds = 0;
        // The first number of schedstat is the time that the thread has spent on a processor, in
        // nanoseconds.
        if (schedstat >> nanoseconds) seconds += static_cast<double>(nanoseconds) * 1e-9;
    }
    return seconds;
}

// Reads the file word by word until the field's name with its colon, then takes the number after
// it, which is in kilobytes: 204800 becomes 200. Answers 0 when the field or the process is not
// there.
double CourseProcess::Megabytes(const std::string& field) const {
    std::ifstream status(fmt::format("/proc/{}/status", pid_));
    for (std::string word; status >> word;) {
        if (word != field + ":") continue;
        double kilobytes = 0;
        status >> kilobytes;
        return kilobytes / 1024;
    }
    return 0;
}

}  // namespace bench
