#include "game/foundation/core/SaveWriter.h"

#include <pthread.h>

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <utility>

#include "engine/core/MainThread.h"
#include "platform/Files.h"

namespace game {
namespace {

/// Never freed, so that a thread that is still writing when the process ends finds it there.
struct State {
    std::mutex queueMutex;
    std::condition_variable changed;
    std::deque<SaveWriter::Job> queue;
    bool writing = false;
    /// The file of the job being written.
    std::string writingName;
    bool started = false;
    /// Held for each write, by the thread or by `Exclusive`.
    std::mutex writeMutex;
    /// The one that a forked process left behind.
    State* parents = nullptr;
};

State* state = new State;

void ForgetInChild() {
    // The child has none of the parent's threads, and a lock may have been held when it forked, so the old
    // one stays as it is, only to be reached.
    auto* fresh = new State;  // NOLINT(cppcoreguidelines-owning-memory)
    fresh->parents = state;
    state = fresh;
}

[[maybe_unused]] const bool forgetsInChild = pthread_atfork(nullptr, nullptr, ForgetInChild) == 0;

void WriteJob(const SaveWriter::Job& job) {
    std::error_code failure;
    try {
        SaveWriter::WriteTwinThenMain(job.Twin, job.Main, job.Bytes);
    } catch (const std::system_error& error) {
        failure = error.code();
    }
    if (job.Done) engine::MainThread::Post([done = job.Done, failure] { done(failure); });
}

void Work(State& s) {
    for (;;) {
        {
            std::unique_lock queued(s.queueMutex);
            s.changed.wait(queued, [&] { return !s.queue.empty(); });
        }
        const std::scoped_lock write(s.writeMutex);
        std::unique_lock queued(s.queueMutex);
        if (s.queue.empty()) continue;  // `Exclusive` took it.
        const SaveWriter::Job job = std::move(s.queue.front());
        s.queue.pop_front();
        s.writing = true;
        s.writingName = job.Name;
        queued.unlock();
        WriteJob(job);
        queued.lock();
        s.writing = false;
        s.changed.notify_all();
    }
}

}  // namespace

void SaveWriter::Post(Job job) {
    State& s = *state;
    const std::scoped_lock queued(s.queueMutex);
    const auto same = std::ranges::find(s.queue, job.Name, &Job::Name);
    if (same != s.queue.end()) {
        *same = std::move(job);
    } else {
        s.queue.push_back(std::move(job));
    }
    if (!std::exchange(s.started, true)) std::thread(Work, std::ref(s)).detach();
    s.changed.notify_all();
}

void SaveWriter::Exclusive(const std::string& name, const std::function<void()>& work) {
    State& s = *state;
    const auto drop = [&] {
        const std::scoped_lock queued(s.queueMutex);
        std::erase_if(s.queue, [&](const Job& job) { return job.Name == name; });
        s.changed.notify_all();
    };
    // Before the wait too, or the thread could take the job next when the one under way ends.
    drop();
    const std::scoped_lock write(s.writeMutex);
    drop();
    work();
}

void SaveWriter::Flush(const std::string& name) {
    State& s = *state;
    std::unique_lock queued(s.queueMutex);
    s.changed.wait(queued, [&] {
        return !(s.writing && s.writingName == name) &&
               std::ranges::find(s.queue, name, &Job::Name) == s.queue.end();
    });
}

bool SaveWriter::Wait(std::chrono::milliseconds timeout) {
    State& s = *state;
    std::unique_lock queued(s.queueMutex);
    return s.changed.wait_for(queued, timeout, [&] { return s.queue.empty() && !s.writing; });
}

void SaveWriter::WriteTwinThenMain(const std::filesystem::path& twin, const std::filesystem::path& main,
                                   std::string_view bytes) {
    platform::ReplaceFile(twin, bytes);
    try {
        platform::ReplaceFile(main, bytes);
    } catch (const std::system_error&) {
        // The twin holds the save, and wins the next load as the newer one.
    }
}

}  // namespace game
