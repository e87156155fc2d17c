#pragma once

#include <semaphore.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>

namespace platform {

/// Ends the process at most `grace` after it was asked to end, by a signal, a closed window or `Start`,
/// whatever holds it up then: a save on a disk that hangs, or a thread that will not stop. The saves' twins
/// hold a whole copy at every moment, so this loses nothing that a kill would not. One to a process, for
/// `main`. Until it is asked, its watch sleeps and costs nothing.
class QuitDeadline {
public:
    explicit QuitDeadline(std::chrono::milliseconds grace);
    QuitDeadline(const QuitDeadline&) = delete;
    /// The process got to its end in time.
    ~QuitDeadline();

    /// The game has been asked to end.
    void Start();

private:
    void Watch();

    const std::chrono::milliseconds grace_;
    /// Posted by a signal, by `Start` and by the end.
    sem_t woken_{};
    std::mutex mutex_;
    std::condition_variable changed_;
    std::optional<std::chrono::steady_clock::time_point> asked_;
    bool ended_ = false;
    std::thread watcher_;
};

}  // namespace platform
