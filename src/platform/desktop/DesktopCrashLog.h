#pragma once

#include <deque>
#include <functional>
#include <mutex>
#include <optional>

#include "platform/CrashReporter.h"
#include "platform/desktop/JsonLinesFile.h"

namespace platform {

class WorkerPool;

/// Writes the reports to "crash_reports.jsonl" in order, on a worker thread, so that naming the frames of a
/// stack never holds up the game. A line has "time" (Unix seconds), "kind" ("log" or "exception"),
/// "message" and "stack".
class DesktopCrashLog : public CrashReporter {
public:
    const JsonLinesFile File;
    /// Off, "stack" stays empty, which spares a run the reading of its debug information.
    bool WritesStacks;
    /// Every report is lost.
    bool Fail = false;

    DesktopCrashLog(const std::filesystem::path& folder, WorkerPool& workers, bool writesStacks)
        : File(folder / "crash_reports.jsonl"), WritesStacks(writesStacks), workers_(workers) {}

    void Log(std::string line, CallStack stack) override;
    void LogException(std::shared_ptr<const NonFatalError> error) override;

private:
    struct Report {
        engine::Json Entry;
        std::function<std::string()> Stack;
    };

    void Enqueue(const char* kind, const std::string& message, std::function<std::string()> stack);
    /// Empty when the writer is to end.
    std::optional<Report> TakeNext();
    void WriteAll();

    WorkerPool& workers_;
    std::mutex mutex_;
    std::deque<Report> pending_;
    bool writing_ = false;
};

}  // namespace platform
