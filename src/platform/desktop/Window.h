#pragma once

#include <semaphore.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <thread>

#include "engine/core/Math.h"

struct SDL_Renderer;
struct SDL_Window;
union SDL_Event;

namespace engine {
class Renderer;
}

namespace platform {

class Shell;
struct DeviceOptions;

/// The phone's screen as a window of the desktop. One to a process.
class Window {
public:
    /// Throws `std::runtime_error`, with a line for the player, when there is no display.
    Window(const DeviceOptions& options, Shell& shell);
    ~Window();

    /// Runs frames until the game quits, the window is closed or a signal asks the program to end.
    void Run();
    /// A signal has asked the program to end. Any thread may ask.
    static bool Signalled();
    /// Has every such signal, and every close of the window, from now on post `semaphore`, or none when it is
    /// null; posts it at once when a signal came already. The semaphore outlives its use here.
    static void PostOnSignal(sem_t* semaphore);
    /// One frame as `Run` makes it, `seconds` after the last, without its waiting: for a benchmark that
    /// keeps its own time. True when it put a new picture on the screen.
    bool RunFrame(float seconds);

private:
    struct Video;
    struct Closer {
        void operator()(SDL_Window* window) const;
        void operator()(SDL_Renderer* renderer) const;
    };

    void Open(glm::ivec2 size, bool accelerated);
    /// Sleeps until the next frame is due or an event comes, and answers how long of that was rest beyond
    /// the frame period.
    std::chrono::steady_clock::duration Rest(std::chrono::steady_clock::time_point frameStart, bool stirred);
    bool NeedsNextFrame(bool stirred) const;
    /// How long the game can do without a frame.
    static std::chrono::steady_clock::duration Due();
    void Handle(const SDL_Event& event);
    void HandleWindowEvent(int kind);
    void Measure();
    void Paint();

    Shell& shell_;
    engine::Insets safeArea_;
    std::unique_ptr<Video> video_;
    std::unique_ptr<SDL_Window, Closer> window_;
    std::unique_ptr<SDL_Renderer, Closer> target_;
    std::unique_ptr<engine::Renderer> renderer_;
    /// Screen pixels to a unit of the window's coordinates.
    float pixelsPerPoint_ = 1;
    /// How much the desktop wants things enlarged where its coordinates do not do that already.
    float magnification_ = 1;
    bool drewLastFrame_ = false;
    bool mustRepaint_ = true;
    /// Wakes a rest when a signal comes, which its handler may not do itself.
    std::thread signalWaker_;
    std::atomic<bool> closing_ = false;
};

}  // namespace platform
