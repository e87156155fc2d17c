#include <iostream>

#include "app/Boot.h"
#include "app/Flags.h"
#include "engine/App.h"
#include "engine/audio/AudioOutput.h"
#include "platform/desktop/Desktop.h"
#include "platform/desktop/Window.h"

int main(int argc, char** argv) try {
    auto flags = app::ParseFlags(app::Program::Game, argc, argv);
    if (!flags) return EXIT_SUCCESS;
    flags->Device.HasDisplay = true;
    app::ShareTheHeap();

    app::LoadContent();
    platform::Desktop desktop(flags->Device);
    platform::Window window(desktop.Options, desktop.Shell);
    engine::AudioOutput::Open();
    app::StartGame();
    window.Run();
    engine::App::Shutdown();
    return EXIT_SUCCESS;
} catch (const std::exception& failure) {
    std::cerr << "klondike: " << failure.what() << '\n';
    return EXIT_FAILURE;
}
