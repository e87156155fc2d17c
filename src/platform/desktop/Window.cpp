#include "platform/desktop/Window.h"

#include <SDL.h>
#include <SDL_opengl.h>

#include <atomic>
#include <csignal>
#include <thread>

#include "engine/App.h"
#include "engine/input/Screen.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Renderer.h"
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
constexpr int kMillisecondsBetweenBackgroundSteps = 500;
/// While nothing moves and the player does nothing, frames come more slowly. Any event ends that at once.
constexpr std::chrono::milliseconds kStillnessBeforeResting{750};
constexpr int kMillisecondsOfRest = 50;

std::atomic<bool> signalled = false;

[[noreturn]] void Fail(const std::string& what) {
    throw std::runtime_error(what + ": " + SDL_GetError());
}

bool IsSet(const char* variable) {
    const char* value = std::getenv(variable);
    return value && *value;
}

void CatchSignals() {
    for (int number : {SIGINT, SIGTERM, SIGHUP}) std::signal(number, [](int) { signalled = true; });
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
    if (!target_) Fail("cannot open a window");

    renderer_ = std::make_unique<engine::Renderer>(target_.get());
    SetIcon(window_.get());
    SDL_ShowWindow(window_.get());
    Measure();
}

Window::~Window() = default;

void Window::Open(glm::ivec2 size, bool accelerated) {
    target_.reset();
    window_.reset();
    if (!accelerated) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    window_.reset(SDL_CreateWindow("Klondike", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                                   SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    if (!window_) return;
    target_.reset(SDL_CreateRenderer(
        window_.get(), -1,
        accelerated ? SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC : SDL_RENDERER_SOFTWARE));
}

void Window::Run() {
    auto lastStep = SteadyClock::now();
    auto due = lastStep;
    while (!signalled && !engine::App::QuitRequested()) {
        for (SDL_Event event; SDL_PollEvent(&event); lastStir_ = SteadyClock::now()) Handle(event);
        Measure();
        const auto now = SteadyClock::now();
        shell_.Step(std::chrono::duration<float>(now - lastStep).count(), [this] { Paint(); });
        lastStep = now;

        due = std::max(due + FramePeriod(), SteadyClock::now());
        std::this_thread::sleep_until(due);
        if (!shell_.Focused()) {
            SDL_WaitEventTimeout(nullptr, kMillisecondsBetweenBackgroundSteps);
        } else if (now - lastStir_ > kStillnessBeforeResting) {
            SDL_WaitEventTimeout(nullptr, kMillisecondsOfRest);
        }
    }
}

bool Window::RunFrame(float seconds) {
    for (SDL_Event event; SDL_PollEvent(&event);) Handle(event);
    Measure();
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
    engine::Screen::Resize(pixels.x, pixels.y);
    engine::Screen::SetDpi(kPhoneDpi * magnification_ * scale);
    engine::Screen::SetSafeInsets(
        {safeArea_.top * scale, safeArea_.right * scale, safeArea_.bottom * scale, safeArea_.left * scale});
}

void Window::Paint() {
    const auto overlays = [this](engine::DrawList& list) { shell_.Overlays.Draw(list); };
    const bool drew = renderer_->DrawScenes(std::exchange(mustRepaint_, false), overlays);
    if (drew) SDL_RenderPresent(target_.get());
    // A single changed frame, such as a tick of the timer, is not yet motion.
    if (std::exchange(drewLastFrame_, drew) && drew) lastStir_ = SteadyClock::now();
}

}  // namespace platform
