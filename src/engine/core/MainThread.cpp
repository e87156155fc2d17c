#include "engine/core/MainThread.h"

#include <mutex>
#include <vector>

#include "engine/core/Log.h"

namespace engine::MainThread {
namespace {

struct Queue {
    std::mutex mutex;
    std::vector<std::function<void()>> work;
};

Queue& queue() {
    static auto* const instance = new Queue;  // A worker may still post while the process ends.
    return *instance;
}

}  // namespace

void Post(std::function<void()> work) {
    const std::scoped_lock lock(queue().mutex);
    queue().work.push_back(std::move(work));
}

void Drain() {
    std::vector<std::function<void()>> due;
    {
        const std::scoped_lock lock(queue().mutex);
        due.swap(queue().work);
    }
    for (const auto& work : due) Log::Guard(work);
}

}  // namespace engine::MainThread
