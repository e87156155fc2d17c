#include <iostream>

#include "app/Boot.h"
#include "app/Flags.h"
#include "engine/App.h"
#include "engine/audio/AudioOutput.h"
#include "platform/desktop/Desktop.h"
#include "platform/desktop/FailureNotice.h"
#include "platform/desktop/QuitDeadline.h"
#include "platform/desktop/Window.h"

namespace {

/// From the moment that the game is asked to end to the moment that it ends, whatever holds it up.
constexpr std::chrono::milliseconds kLongestEnd{700};

/// The line for the player, who may have started the game from the desktop's menu and sees no terminal.
int Fail(const std::string& line) {
    std::cerr << "klondike: " << line << '\n';
    platform::ShowFailureNotice("Klondike cannot go on: " + line + ".");
    return EXIT_FAILURE;
}

}  // namespace

int main(int argc, char** argv) {
    std::optional<app::Flags> flags;
    try {
        flags = app::ParseFlags(app::Program::Game, argc, argv);
    } catch (const std::exception& failure) {
        // Flags come from a terminal, which shows the line.
        std::cerr << "klondike: " << failure.what() << '\n';
        return EXIT_FAILURE;
    }
    if (!flags) return EXIT_SUCCESS;
    flags->Device.HasDisplay = true;
    app::ShareTheHeap();

    platform::QuitDeadline deadline(kLongestEnd);
    try {
        app::LoadContent();
        platform::Desktop desktop(flags->Device);
        platform::Window window(desktop.Options, desktop.Shell);
        engine::AudioOutput::Open();
        app::StartGame();
        window.Run();
        deadline.Start();
        engine::App::Shutdown();
        return EXIT_SUCCESS;
    } catch (const std::exception& failure) {
        return Fail(failure.what());
    }
}
