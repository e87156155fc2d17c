/*
 * Queues callbacks under a mutex and runs them in batches. `Drain` takes the whole list at once,
 * so work posted by running work waits for the next call.
 */
#include "engine/core/MainThread.h"

#include <atomic>
#include <mutex>
#include <vector>

#include "engine/core/Log.h"

namespace engine::MainThread {
namespace {

struct Queue {
    std::mutex mutex;
    std::vector<std::function<void()>> work;
    std::atomic<void (*)()> waker = nullptr;
};

Queue& queue() {
    static auto* const instance = new Queue;  // A worker may still post while the process ends.
    return *instance;
}

}  // namespace

void Post(std::function<void()> work) {
    {
        const std::scoped_lock lock(queue().mutex);
        queue().work.push_back(std::move(work));
    }
    // Called after the lock is released, so the waker may itself call `HasWork` without a
    // deadlock.
    if (const auto waker = queue().waker.load()) waker();
}

bool HasWork() {
    const std::scoped_lock lock(queue().mutex);
    return !queue().work.empty();
}

void SetWaker(void (*waker)()) {
    queue().waker = waker;
}

void Drain() {
    std::vector<std::function<void()>> due;
    {
        const std::scoped_lock lock(queue().mutex);
        due.swap(queue().work);
    }
    // Guarded one by one, so a standard exception from one does not cost the rest their turn.
    for (const auto& work : due) Log::Guard(work);
}

}  // namespace engine::MainThread
