#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "engine/core/Time.h"

namespace engine {

struct RunningRoutine;

/// Work that spans frames: a coroutine that `Component::StartRoutine` runs. It may `co_await` the waits
/// below and other routines. Its parameters go by value, and it is never a capturing lambda.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Frame = std::coroutine_handle<promise_type>;

    struct promise_type {
        RunningRoutine* running = nullptr;
        Frame caller;
        std::exception_ptr failure;

        Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { failure = std::current_exception(); }
    };

    Routine(Routine&& other) noexcept : frame_(std::exchange(other.frame_, nullptr)) {}
    Routine& operator=(Routine&&) = delete;
    ~Routine() {
        if (frame_) frame_.destroy();
    }

    // Awaiting a routine runs it in place; its exception reaches the one that waits.
    bool await_ready() const { return false; }
    void await_suspend(Frame caller);
    void await_resume() const;

private:
    friend struct RunningRoutine;
    explicit Routine(Frame frame) : frame_(frame) {}
    Frame frame_;
};

/// Names a started routine. It does not keep the routine alive and is safe after its end.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RunningRoutine> routine) : routine_(std::move(routine)) {}

    bool Running() const;
    /// A routine that is stopped while it runs goes on to its next wait and ends there.
    void Stop();

private:
    std::weak_ptr<RunningRoutine> routine_;
};

/// What a routine is waiting for.
class Wait {
public:
    bool await_ready() const { return kind_ == Kind::Condition && condition_(); }
    void await_suspend(Routine::Frame frame);
    void await_resume() const {}

protected:
    enum class Kind { NextFrame, GameTime, RealTime, EndOfFrame, Condition };
    explicit Wait(Kind kind, double until = 0) : kind_(kind), until_(until) {}
    explicit Wait(std::function<bool()> condition)
        : kind_(Kind::Condition), condition_(std::move(condition)) {}

private:
    friend struct RunningRoutine;
    Kind kind_;
    double until_ = 0;
    std::function<bool()> condition_;
};

/// g++ 12 destroys twice what a lambda inside a `co_await` expression captures by value.
template <class F>
concept SafeInAwait = std::is_lvalue_reference_v<F> || std::is_trivially_destructible_v<F>;

/// Resumes in the next frame. A window at rest may let that frame wait up to `seconds` of real time, for what
/// moves so slowly that fewer frames show it as well.
struct NextFrame : Wait {
    NextFrame() : Wait(Kind::NextFrame) {}
    explicit NextFrame(float seconds) : Wait(Kind::NextFrame, Time::RealNow() + seconds) {}
};

/// Resumes once this frame has been drawn.
struct EndOfFrame : Wait {
    EndOfFrame() : Wait(Kind::EndOfFrame) {}
};

/// Game time. Lasts at least one frame.
struct Seconds : Wait {
    explicit Seconds(float seconds) : Wait(Kind::GameTime, Time::Now() + seconds) {}
};

/// Real time. Lasts at least one frame.
struct RealSeconds : Wait {
    explicit RealSeconds(float seconds) : Wait(Kind::RealTime, Time::RealNow() + seconds) {}
};

/// Tests `condition` at once and then once a frame. A window at rest does not test it between frames, so what
/// it reads changes in a frame, or in work that another thread hands over with `MainThread::Post`.
struct Until : Wait {
    template <SafeInAwait F>
    explicit Until(F&& condition) : Wait(std::function<bool()>(std::forward<F>(condition))) {}
};

enum class Clock { Game, Real };

Routine BlendOver(float seconds, std::function<void(float)> apply, Clock clock);

/// Calls `apply` with 0 at once, then every frame with the share of `seconds` gone by, and last with
/// exactly 1. With no time to take it only applies 1.
template <SafeInAwait F>
Routine Blend(float seconds, F&& apply, Clock clock = Clock::Game) {
    return BlendOver(seconds, std::forward<F>(apply), clock);
}

}  // namespace engine
