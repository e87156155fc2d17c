#include "engine/core/Workers.h"

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

namespace engine::Workers {
namespace {

/// The main thread keeps a core of its own.
std::size_t ThreadCount() {
    static const std::size_t count = [] {
        const int cores = static_cast<int>(std::thread::hardware_concurrency());
        return static_cast<std::size_t>(std::clamp(cores - 1, 2, 16));
    }();
    return count;
}

class Pool {
public:
    Pool() = default;
    Pool(const Pool&) = delete;
    Pool& operator=(const Pool&) = delete;
    /// Work that has begun ends; work that has not is dropped.
    ~Pool() {
        {
            const std::scoped_lock lock(mutex_);
            stopping_ = true;
        }
        ready_.notify_all();
        for (auto& thread : threads_) thread.join();
    }

    /// A thread starts only when none is free, so that the first frames do not pay for them all at once.
    void Post(std::function<void()> work) {
        {
            const std::scoped_lock lock(mutex_);
            queue_.push_back(std::move(work));
            if (free_ < queue_.size() && threads_.size() < ThreadCount()) {
                ++free_;
                threads_.emplace_back([this] { Run(); });
            }
        }
        ready_.notify_one();
    }

private:
    void Run() {
        for (std::unique_lock lock(mutex_);;) {
            ready_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
            if (stopping_) return;
            --free_;
            std::function<void()> work = std::move(queue_.front());
            queue_.pop_front();
            lock.unlock();
            work();
            work = nullptr;  // What it holds goes before the lock is taken again.
            lock.lock();
            ++free_;
        }
    }

    std::mutex mutex_;
    std::condition_variable ready_;
    std::deque<std::function<void()>> queue_;
    bool stopping_ = false;
    /// Threads waiting for work, or starting.
    std::size_t free_ = 0;
    std::vector<std::thread> threads_;
};

Pool& Shared() {
    static Pool pool;
    return pool;
}

}  // namespace

void Post(std::function<void()> work) {
    Shared().Post(std::move(work));
}

int Count() {
    return static_cast<int>(ThreadCount());
}

}  // namespace engine::Workers
