#pragma once

#include <atomic>
#include <chrono>
#include <functional>
#include <future>
#include <memory>
#include <type_traits>
#include <utility>

/// A thread for each core but the main thread's (at most 16), each started as work first needs it, for the
/// engine's work in the background: rasterising art and the pictures of groups. A thread of its own for each
/// piece of work costs the frame that starts it tens of microseconds, and a frame that starts a screen's
/// worth of art would pay a millisecond or more.
namespace engine::Workers {

/// Runs `work` on one of the threads, in the order of posting.
void Post(std::function<void()> work);
/// How many threads share the work.
int Count();

}  // namespace engine::Workers

namespace engine {

namespace Workers {
/// How far work on the workers has come.
enum Stage { kQueued, kRunning, kDone, kDropped };
}  // namespace Workers

/// What work started on the workers will give, used as the future of a thread of its own would be. Letting it
/// go waits for work that has begun, as such a future does, and drops work that has not begun.
template <class T>
class Work {
public:
    Work() = default;
    Work(std::future<T> result, std::shared_ptr<std::atomic<int>> stage)
        : result_(std::move(result)), stage_(std::move(stage)) {}
    Work(Work&& other) noexcept = default;
    Work& operator=(Work&& other) noexcept {
        if (this != &other) {
            Abandon();
            result_ = std::move(other.result_);
            stage_ = std::move(other.stage_);
        }
        return *this;
    }
    ~Work() { Abandon(); }

    bool valid() const { return result_.valid(); }
    void wait() const { result_.wait(); }
    template <class Rep, class Period>
    std::future_status wait_for(const std::chrono::duration<Rep, Period>& time) const {
        return result_.wait_for(time);
    }
    T get() { return result_.get(); }

private:
    void Abandon() {
        if (!stage_) return;
        int queued = Workers::kQueued;
        if (!stage_->compare_exchange_strong(queued, Workers::kDropped)) {
            for (int stage = stage_->load(); stage == Workers::kRunning; stage = stage_->load())
                stage_->wait(Workers::kRunning);
        }
        stage_.reset();
        result_ = {};
    }

    std::future<T> result_;
    std::shared_ptr<std::atomic<int>> stage_;
};

/// Starts `function(arguments...)` on the workers, with copies of what it is given.
template <class F, class... Args>
auto StartWork(F&& function, Args&&... arguments) {
    using Result = std::invoke_result_t<std::decay_t<F>, std::decay_t<Args>...>;
    auto task = std::make_shared<std::packaged_task<Result()>>(
        [function = std::forward<F>(function), ... arguments = std::forward<Args>(arguments)]() mutable {
            return std::invoke(std::move(function), std::move(arguments)...);
        });
    auto stage = std::make_shared<std::atomic<int>>(Workers::kQueued);
    Workers::Post([task, stage] {
        int queued = Workers::kQueued;
        if (!stage->compare_exchange_strong(queued, Workers::kRunning)) return;
        (*task)();
        stage->store(Workers::kDone);
        stage->notify_all();
    });
    return Work<Result>(task->get_future(), std::move(stage));
}

}  // namespace engine
