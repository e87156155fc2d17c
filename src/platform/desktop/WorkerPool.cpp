/*
 * Runs each job on its own `std::async` thread and keeps its future in `jobs_` until the job is
 * seen to have ended.
 */
#include "platform/desktop/WorkerPool.h"

#include "engine/core/Log.h"

namespace platform {

void WorkerPool::Run(std::function<void(std::stop_token)> job) {
    // A zero timeout waits for nothing and just drops finished jobs.
    Wait({});
    jobs_.push_back(std::async(std::launch::async, [job = std::move(job), stop = stop_.get_token()] {
        engine::Log::Guard([&] { job(stop); });
    }));
}

bool WorkerPool::Wait(std::chrono::duration<float> timeout) {
    const auto deadline =
        std::chrono::steady_clock::now() + std::chrono::round<std::chrono::microseconds>(timeout);
    std::erase_if(jobs_,
                  [&](const auto& job) { return job.wait_until(deadline) == std::future_status::ready; });
    return jobs_.empty();
}

void WorkerPool::Stop() {
    stop_.request_stop();
    // Destroying such a future blocks until its job returns, so the stop request must come first.
    jobs_.clear();
}

}  // namespace platform
