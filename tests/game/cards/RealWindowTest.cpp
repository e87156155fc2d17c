/*
 * Plays one move in a real window on a virtual display, ends the game by a signal, and checks that
 * a second run on the same folder finds the same table. Each run has a process of its own, in
 * which a component inside the scene clicks through xdotool and writes down the table before it
 * stops the game. That text comes back as the result of the process, so the two runs are compared
 * as strings.
 */
#include "app/Boot.h"
#include "app/Sight.h"
#include "engine/App.h"
#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "game/table/cards/CardEntityController.h"
#include "game/table/input/CardPlayInterfaceController.h"
#include "platform/desktop/Window.h"
#include "support/DesktopTest.h"
#include "support/Positions.h"
#include "support/VirtualDisplay.h"

namespace game {
namespace {

/// Works the real window from outside: goes to the table, draws if asked to, and closes the game.
class Visitor : public Component {
public:
    explicit Visitor(const platform::OverlayStack& overlays) : overlays_(overlays) {}

    bool Draws = false;
    /// The position in which it left the table.
    std::string Left;

private:
    // Positions count y from the bottom of the screen and xdotool counts it from the top, hence
    // the flip: on a screen 960 high, y = 100 is clicked at 860.
    static void Click(Vec2 pixel) {
        test::Xdotool(fmt::format("mousemove --window %1 {} {} click 1", int(pixel.x),
                                  Screen::Height() - int(pixel.y)));
    }

    static bool IsDealt() {
        const auto* input = CardPlayInterfaceController::i();
        return input && input->Active();
    }

    void OnStart() override {
        StartRoutine(Visit());
        // A run that gets stuck before the table ends after two minutes of real time with Left
        // still empty, which fails the check on its first words.
        After(120, App::Quit, Clock::Real);
    }

    Routine Visit() {
        while (!IsDealt()) {
            AnswerWhatIsAsked();
            co_await RealSeconds(0.5f);
        }
        const CardEntityController& views = *CardEntityController::i();
        if (Draws) {
            Click(Camera::Main()->WorldToScreen(views.GetPosition_Card(PokerCardPosition::Stock(0)).value()));
            // Without this wait the table could be written down before the click has arrived, as
            // "0 moves".
            co_await Until([&] { return views.Tableau().MoveIndex > 0; });
        }
        // Left has to be filled before the signal, since nothing after it is sure to run.
        Left = fmt::format("{} moves: {}", views.Tableau().MoveIndex, Written(views.Tableau()));
        std::raise(SIGTERM);
    }

    void AnswerWhatIsAsked() {
        const app::Sight sight(overlays_);
        // At most one button is clicked per call. A button that is found but can't be reached
        // doesn't end the search: the next name is tried.
        for (const char* button : {"YesButton", "StartGame", "GotIt", "Play"}) {
            const auto found = sight.Find(button);
            if (const auto point = found.empty() ? std::nullopt : sight.Reach(*found.front()))
                return Click(*point);
        }
    }

    const platform::OverlayStack& overlays_;
};

std::string RunInWindow(const test::TemporaryFolder& folder, bool draws) {
    return test::FromFreshProcess([&] {
        app::LoadContent();
        platform::Desktop desktop(test::TestDevice(folder));
        platform::Window window(desktop.Options, desktop.Shell);
        app::StartGame();
        Object& host = Scenes::ActiveRoot().AddChild("Visitor");
        Scenes::Keep(host);
        auto& visitor = host.Add<Visitor>(desktop.Shell.Overlays);
        visitor.Draws = draws;
        window.Run();
        // The visitor belongs to the scene, so its text is copied out before the shutdown.
        const std::string left = visitor.Left;
        App::Shutdown();
        return left;
    });
}

TEST(RealWindowTest, AMoveIsStillThereAfterARestart) {
    // Either variable could lead SDL away from the virtual X display. They go before the runs,
    // whose processes inherit the environment.
    for (const char* variable : {"WAYLAND_DISPLAY", "SDL_VIDEODRIVER"}) ::unsetenv(variable);
    const test::VirtualDisplay display;
    const test::TemporaryFolder folder;
    const std::string played = RunInWindow(folder, /*draws=*/true);
    ASSERT_THAT(played, testing::StartsWith("1 moves"));
    // The text holds the move count as well as the cards, so a fresh deal would differ already by
    // its "0 moves".
    EXPECT_EQ(RunInWindow(folder, /*draws=*/false), played);
}

}  // namespace
}  // namespace game
