#pragma once

#include <chrono>
#include <functional>
#include <future>
#include <stop_token>
#include <vector>

namespace platform {

/// The threads of the stand-ins: one for each job, so that a slow job holds up no other. A job hands its
/// result back with `Faults::Deliver` or `MainThread::Post`. The pool itself is for the main thread only.
class WorkerPool {
public:
    ~WorkerPool() { Stop(); }

    /// `job` must return soon after its token is told to stop.
    void Run(std::function<void(std::stop_token)> job);
    /// Waits for every job to end, at most for `timeout`, and answers whether they did.
    bool Wait(std::chrono::duration<float> timeout);
    /// Cancels the jobs and joins their threads.
    void Stop();

private:
    std::stop_source stop_;
    std::vector<std::future<void>> jobs_;
};

}  // namespace platform
