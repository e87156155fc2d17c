/*
 * Runs a watcher thread that sleeps on a semaphore until a signal, `Start` or the destructor posts
 * it. It then waits out the grace period on a condition variable, and ends the process unless the
 * destructor has set `ended_` by then.
 */
#include "platform/desktop/QuitDeadline.h"

#include <cerrno>
#include <cstdlib>

#include "platform/desktop/Window.h"

namespace platform {

QuitDeadline::QuitDeadline(std::chrono::milliseconds grace) : grace_(grace) {
    sem_init(&woken_, 0, 0);
    Window::PostOnSignal(&woken_);
    watcher_ = std::thread([this] { Watch(); });
}

QuitDeadline::~QuitDeadline() {
    // Comes first, so that no later signal is directed at the semaphore destroyed below.
    Window::PostOnSignal(nullptr);
    {
        const std::scoped_lock lock(mutex_);
        ended_ = true;
    }
    // The watcher may be in either of its two waits, so both are woken before the join.
    sem_post(&woken_);
    changed_.notify_all();
    watcher_.join();
    sem_destroy(&woken_);
}

void QuitDeadline::Start() {
    {
        const std::scoped_lock lock(mutex_);
        // The first request sets the deadline; later ones do not extend it.
        if (!asked_) asked_ = std::chrono::steady_clock::now();
    }
    sem_post(&woken_);
}

void QuitDeadline::Watch() {
    // A signal handler can interrupt the wait with `EINTR`, which is not a post.
    while (sem_wait(&woken_) != 0 && errno == EINTR) {
    }
    std::unique_lock lock(mutex_);
    if (ended_) return;
    if (!asked_) asked_ = std::chrono::steady_clock::now();
    // `_Exit` runs no destructors or exit handlers, which might hang in their turn.
    if (!changed_.wait_until(lock, *asked_ + grace_, [this] { return ended_; })) std::_Exit(EXIT_SUCCESS);
}

}  // namespace platform
