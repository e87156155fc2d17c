#include "platform/desktop/Window.h"

#include <SDL.h>
#include <SDL_opengl.h>

#include <atomic>
#include <csignal>
#include <thread>

#include "engine/App.h"
#include "engine/core/MainThread.h"
#include "engine/input/Screen.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Pointer.h"
#include "platform/desktop/DeviceOptions.h"
#include "platform/desktop/SdlInput.h"
#include "platform/desktop/Shell.h"

namespace platform {
namespace {

using engine::Vec2;
using SteadyClock = std::chrono::steady_clock;

constexpr float kPhoneDpi = 160;
constexpr float kDesktopDpi = 96;
/// Leaves room for the title bar.
constexpr float kMostOfDisplay = 0.92f;
constexpr int kIconPixels = 128;
constexpr std::chrono::milliseconds kBetweenBackgroundSteps{500};
/// The longest rest. Hooks that act on time alone ask for their frames, but one that forgot it still runs.
constexpr std::chrono::seconds kLongestRest{1};
constexpr std::chrono::milliseconds kOverlayStep{100};
/// How long a picture that a stand-in served may wait to be sharpened.
constexpr std::chrono::milliseconds kSharpenAfter{100};

std::atomic<bool> signalled = false;
/// Posted by a signal that asks the program to end, for a watcher on another thread.
std::atomic<sem_t*> signalWatch = nullptr;
/// Posted by such a signal, for the thread that wakes a resting window to end it.
sem_t signalArrived;
Uint32 wakeEvent = 0;

[[noreturn]] void Fail(const std::string& what) {
    throw std::runtime_error(what + ": " + SDL_GetError());
}

bool IsSet(const char* variable) {
    const char* value = std::getenv(variable);
    return value && *value;
}

/// Lets work posted from any thread end a rest.
void Wake() {
    SDL_Event event{};
    event.type = wakeEvent;
    SDL_PushEvent(&event);
}

void CatchSignals() {
    [[maybe_unused]] static const int ready = sem_init(&signalArrived, 0, 0);
    for (int number : {SIGINT, SIGTERM, SIGHUP}) {
        std::signal(number, [](int) {
            signalled = true;
            // Among the few calls that a handler may make.
            sem_post(&signalArrived);
            if (sem_t* watch = signalWatch) sem_post(watch);
        });
    }
    std::signal(SIGPIPE, [](int) {});  // A server that hangs up must not end the game.
}

/// X11 counts in pixels however small they are, so there the program has to enlarge itself.
float Magnification() {
    float dpi = 0;
    if (std::string_view(SDL_GetCurrentVideoDriver()) != "x11" ||
        SDL_GetDisplayDPI(0, nullptr, &dpi, nullptr) != 0)
        return 1;
    return std::clamp(std::floor(dpi / kDesktopDpi * 2) / 2, 1.0f, 3.0f);
}

glm::ivec2 FirstSize(float magnification) {
    const Vec2 size = DeviceOptions::kDefaultSize;
    SDL_Rect display;
    if (SDL_GetDisplayUsableBounds(0, &display) != 0) return size;
    const Vec2 room = kMostOfDisplay * Vec2(display.w, display.h) / size;
    return glm::round(size * std::min({magnification, room.x, room.y}));
}

/// Spares a machine without one the loading of OpenGL.
bool HasGraphicsDevice() {
    std::error_code unreadable;
    return std::ranges::any_of(std::array{"/dev/dri", "/dev/nvidiactl", "/dev/dxg"}, [&](const char* device) {
        return std::filesystem::exists(device, unreadable);
    });
}

/// OpenGL that runs on the processor is much slower than SDL's own software renderer.
bool EmulatesOpenGl() {
    const auto getString = reinterpret_cast<decltype(&glGetString)>(SDL_GL_GetProcAddress("glGetString"));
    const auto* name = getString ? reinterpret_cast<const char*>(getString(GL_RENDERER)) : nullptr;
    return name && std::ranges::any_of(std::array{"llvmpipe", "softpipe", "Software Rasterizer"},
                                       [&](const char* emulator) { return std::strstr(name, emulator); });
}

void SetIcon(SDL_Window* window) {
    engine::Bitmap icon = engine::Sprite::Load("brand/icon").Rasterize(kIconPixels, kIconPixels);
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(icon.Pixels.data(), icon.Width, icon.Height, 32,
                                                              icon.Width * 4, SDL_PIXELFORMAT_ARGB8888);
    SDL_SetWindowIcon(window, surface);
    SDL_FreeSurface(surface);
}

SteadyClock::duration FramePeriod() {
    const int rate = engine::App::TargetFrameRate > 0 ? engine::App::TargetFrameRate : 60;
    return SteadyClock::duration(std::chrono::seconds(1)) / rate;
}

}  // namespace

/// SDL's connection to the display.
struct Window::Video {
    Video() {
        const bool x11 = IsSet("DISPLAY");
        const bool wayland = IsSet("WAYLAND_DISPLAY");
        if (!x11 && !wayland && !IsSet("SDL_VIDEODRIVER")) {
            throw std::runtime_error("there is no display: neither DISPLAY nor WAYLAND_DISPLAY is set");
        }
        // Left to itself, SDL would settle for a screen that nobody sees. The environment overrides hints.
        SDL_SetHint(SDL_HINT_VIDEODRIVER, wayland ? "x11,wayland" : "x11");
        SDL_SetHint(SDL_HINT_APP_NAME, "Klondike");
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
        SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
        SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
        SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
        if (SDL_Init(SDL_INIT_VIDEO) != 0) Fail("cannot open the display");
    }
    Video(const Video&) = delete;
    ~Video() { SDL_Quit(); }
};

void Window::Closer::operator()(SDL_Window* window) const {
    SDL_DestroyWindow(window);
}

void Window::Closer::operator()(SDL_Renderer* renderer) const {
    SDL_DestroyRenderer(renderer);
}

Window::Window(const DeviceOptions& options, Shell& shell)
    : shell_(shell),
      safeArea_(options.SafeArea),
      video_(std::make_unique<Video>()),
      magnification_(Magnification()) {
    CatchSignals();
    const glm::ivec2 size = options.Size.value_or(FirstSize(magnification_));
    if (HasGraphicsDevice()) Open(size, true);
    if (!target_ || EmulatesOpenGl()) Open(size, false);
    if (!window_) Fail("cannot open a window");

    renderer_ = target_ ? std::make_unique<engine::Renderer>(target_.get())
                        : std::make_unique<engine::Renderer>(window_.get());
    renderer_->HoldWhileRasterising(true);
    wakeEvent = SDL_RegisterEvents(1);
    engine::MainThread::SetWaker(Wake);
    engine::Pointer::CastsOnlyOnChange = true;
    SetIcon(window_.get());
    // The window's surface is new memory, and the first frame would otherwise pay for its pages as it copies
    // the whole picture in.
    if (SDL_Surface* surface = target_ ? nullptr : SDL_GetWindowSurface(window_.get())) {
        SDL_FillRect(surface, nullptr, 0);
    }
    SDL_ShowWindow(window_.get());
    // The first picture that a window sends to the display costs some 4 ms more, whatever it holds: the
    // cleared surface pays for it here, not the first frame.
    if (!target_) SDL_UpdateWindowSurface(window_.get());
    Measure();
    signalWaker_ = std::thread([this] {
        while (!closing_) {
            if (sem_wait(&signalArrived) == 0 && !closing_) Wake();
        }
    });
}

Window::~Window() {
    closing_ = true;
    sem_post(&signalArrived);
    signalWaker_.join();
    engine::MainThread::SetWaker(nullptr);
    engine::Pointer::CastsOnlyOnChange = false;
}

bool Window::Signalled() {
    return signalled;
}

void Window::PostOnSignal(sem_t* semaphore) {
    signalWatch = semaphore;
    if (semaphore && signalled) sem_post(semaphore);
}

void Window::Open(glm::ivec2 size, bool accelerated) {
    target_.reset();
    window_.reset();
    if (!accelerated) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    window_.reset(SDL_CreateWindow("Klondike", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                                   SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    // Without a graphics card the engine paints into the window's surface itself.
    if (window_ && accelerated) {
        target_.reset(
            SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC));
    }
}

void Window::Run() {
    auto lastStep = SteadyClock::now();
    SteadyClock::duration rested{0};
    while (!signalled && !engine::App::QuitRequested()) {
        bool stirred = false;
        for (SDL_Event event; SDL_PollEvent(&event); stirred = true) Handle(event);
        const auto now = SteadyClock::now();
        const std::chrono::duration<float> seconds = now - lastStep, restedSeconds = rested;
        shell_.Step(
            seconds.count(), [this] { Paint(); }, restedSeconds.count());
        lastStep = now;
        rested = Rest(now, stirred);
    }
}

SteadyClock::duration Window::Rest(SteadyClock::time_point frameStart, bool stirred) {
    const auto soonest = frameStart + FramePeriod();
    auto until = soonest;
    if (!shell_.Focused()) {
        until = frameStart + kBetweenBackgroundSteps;
    } else if (!NeedsNextFrame(stirred)) {
        // A sheet or an ad runs on its own clock, whose counts of seconds show soon enough at this pace. A
        // banner changes only when the game tells it to.
        SteadyClock::duration longest = shell_.Overlays.HoldsGame() ? kOverlayStep : kLongestRest;
        if (renderer_->OnlySharpening()) longest = std::min(longest, SteadyClock::duration(kSharpenAfter));
        until = std::max(soonest, frameStart + std::min(Due(), longest));
    }
    // Events end the rest, but frames still come no closer than a frame apart. A routine's condition is not
    // looked at meanwhile: what it reads changes in a frame, after which `Due` has tested it, or in work that
    // another thread posts, which wakes the window.
    const auto start = SteadyClock::now();
    for (auto now = start; now < until && !signalled; now = SteadyClock::now()) {
        if (until <= soonest) {
            std::this_thread::sleep_until(until);
        } else if (SDL_WaitEventTimeout(
                       nullptr, int(std::chrono::ceil<std::chrono::milliseconds>(until - now).count()))) {
            std::this_thread::sleep_until(soonest);
            break;
        }
    }
    return std::max(SteadyClock::now() - std::max(start, soonest), SteadyClock::duration(0));
}

SteadyClock::duration Window::Due() {
    const std::chrono::duration<float> due(std::min(engine::App::SecondsToNextFrame(), 1e4f));
    return std::chrono::duration_cast<SteadyClock::duration>(due);
}

bool Window::NeedsNextFrame(bool stirred) const {
    // A change that input or posted work caused gets one frame more, in which what follows its shape settles.
    return (stirred && drewLastFrame_) || (renderer_->Settling() && !renderer_->OnlySharpening());
}

bool Window::RunFrame(float seconds) {
    for (SDL_Event event; SDL_PollEvent(&event);) Handle(event);
    bool presented = false;
    shell_.Step(seconds, [&] {
        Paint();
        presented = drewLastFrame_;
    });
    return presented;
}

void Window::Handle(const SDL_Event& event) {
    if (auto input = TranslateInput(event, pixelsPerPoint_)) {
        shell_.Push(std::move(*input));
    } else if (event.type == SDL_WINDOWEVENT && event.window.windowID == SDL_GetWindowID(window_.get())) {
        HandleWindowEvent(event.window.event);
    } else if (event.type == SDL_RENDER_DEVICE_RESET || event.type == SDL_RENDER_TARGETS_RESET) {
        renderer_->DropTextures();
        mustRepaint_ = true;
    } else if (event.type == SDL_QUIT) {
        engine::App::Quit();
        // The end's deadline runs from here, before the frames that lead to the end.
        if (sem_t* watch = signalWatch) sem_post(watch);
    }
}

void Window::HandleWindowEvent(int kind) {
    switch (kind) {
        case SDL_WINDOWEVENT_FOCUS_LOST:
        case SDL_WINDOWEVENT_MINIMIZED: shell_.SetFocused(false); break;
        case SDL_WINDOWEVENT_FOCUS_GAINED: shell_.SetFocused(true); break;
        case SDL_WINDOWEVENT_RESTORED:
            if (SDL_GetKeyboardFocus() == window_.get()) shell_.SetFocused(true);
            break;
        case SDL_WINDOWEVENT_DISPLAY_CHANGED:
        case SDL_WINDOWEVENT_SIZE_CHANGED: Measure(); [[fallthrough]];
        case SDL_WINDOWEVENT_EXPOSED: mustRepaint_ = true; break;
    }
}

void Window::Measure() {
    glm::ivec2 points, pixels;
    SDL_GetWindowSize(window_.get(), &points.x, &points.y);
    SDL_GetWindowSizeInPixels(window_.get(), &pixels.x, &pixels.y);
    const float scale = pixelsPerPoint_ =
        static_cast<float>(pixels.x) / static_cast<float>(std::max(points.x, 1));
    engine::Screen::SetDpi(kPhoneDpi * magnification_ * scale);
    engine::Screen::SetSafeInsets(
        {safeArea_.top * scale, safeArea_.right * scale, safeArea_.bottom * scale, safeArea_.left * scale});
    engine::Screen::Resize(pixels.x, pixels.y);
}

void Window::Paint() {
    const auto overlays = [this](engine::DrawList& list) { shell_.Overlays.Draw(list); };
    drewLastFrame_ = renderer_->DrawScenes(std::exchange(mustRepaint_, false), overlays);
    if (drewLastFrame_) renderer_->Present();
}

}  // namespace platform
