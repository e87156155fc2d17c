#include "platform/desktop/QuitDeadline.h"

#include <cstdlib>

#include "platform/desktop/Window.h"

namespace platform {
namespace {

/// How often the watch looks for a signal, which cannot wake it.
constexpr std::chrono::milliseconds kLook{20};

}  // namespace

QuitDeadline::QuitDeadline(std::chrono::milliseconds grace) : grace_(grace), watcher_([this] { Watch(); }) {}

QuitDeadline::~QuitDeadline() {
    {
        const std::scoped_lock lock(mutex_);
        ended_ = true;
    }
    changed_.notify_all();
    watcher_.join();
}

void QuitDeadline::Start() {
    {
        const std::scoped_lock lock(mutex_);
        if (!asked_) asked_ = std::chrono::steady_clock::now();
    }
    changed_.notify_all();
}

void QuitDeadline::Watch() {
    std::unique_lock lock(mutex_);
    while (!ended_) {
        if (!asked_ && Window::Signalled()) asked_ = std::chrono::steady_clock::now();
        if (asked_ && std::chrono::steady_clock::now() >= *asked_ + grace_) std::_Exit(EXIT_SUCCESS);
        changed_.wait_for(lock, kLook);
    }
}

}  // namespace platform
