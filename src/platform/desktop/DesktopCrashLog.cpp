/*
 * Queues the reports under a mutex and lets a single worker task write them, which keeps their
 * order. `Enqueue` starts that task when none is at work, and the task ends once `TakeNext` finds
 * the queue empty.
 */
#include "platform/desktop/DesktopCrashLog.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "platform/desktop/WorkerPool.h"

namespace platform {
namespace {

// With this many reports waiting, further ones are dropped, so a burst cannot use up the memory.
constexpr std::size_t kMaxPending = 256;
constexpr std::size_t kMaxMessageBytes = 8 << 10;

}  // namespace

void DesktopCrashLog::Log(std::string line, CallStack stack) {
    Enqueue("log", line, std::move(stack));
}

void DesktopCrashLog::LogException(std::shared_ptr<const NonFatalError> error) {
    Enqueue("exception", error->what(), error->Stack());
}

void DesktopCrashLog::Enqueue(const char* kind, const std::string& message, CallStack stack) {
    if (Fail) return;
    // The raw stack travels along and becomes JSON in `WriteAll`, which keeps that work off the
    // calling thread.
    Report report{engine::Json::EmptyObject(), WritesStacks ? std::move(stack) : CallStack()};
    report.Entry.Set("time", std::int64_t{std::chrono::system_clock::to_time_t(engine::Time::WallClock())})
        .Set("kind", kind)
        .Set("message", message.substr(0, kMaxMessageBytes));

    const std::scoped_lock lock(mutex_);
    if (pending_.size() < kMaxPending) pending_.push_back(std::move(report));
    // Only the caller that turns the flag from false to true starts a task. The task ignores the
    // stop token, so once begun it empties the queue even while the workers stop.
    if (!std::exchange(writing_, true)) workers_.Run([this](std::stop_token) { WriteAll(); });
}

auto DesktopCrashLog::TakeNext() -> std::optional<Report> {
    const std::scoped_lock lock(mutex_);
    // The flag falls under the same lock that finds the queue empty. Otherwise a report could slip
    // in between, see a writer still at work, and be left lying.
    writing_ = !pending_.empty();
    if (!writing_) return std::nullopt;
    Report report = std::move(pending_.front());
    pending_.pop_front();
    return report;
}

void DesktopCrashLog::WriteAll() {
    while (std::optional<Report> report = TakeNext()) {
        engine::Log::Guard([&] { File.Append(report->Entry.Set("stack", report->Stack.ToJson())); });
    }
}

}  // namespace platform
