#pragma once

#include <deque>
#include <mutex>
#include <optional>

#include "platform/CrashReporter.h"
#include "platform/desktop/JsonLinesFile.h"

namespace platform {

class WorkerPool;

/// Writes the reports to "crash_reports.jsonl" in order, on a worker thread, so that the disk never holds up
/// the game. A line has "time" (Unix seconds), "kind" ("log" or "exception"), "message" and "stack", the raw
/// frames of `CallStack::ToJson` or null; `tools/symbolize` names them.
class DesktopCrashLog : public CrashReporter {
public:
    const JsonLinesFile File;
    /// Off, "stack" stays null, which keeps the reports of a run without a display short.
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
        CallStack Stack;
    };

    void Enqueue(const char* kind, const std::string& message, CallStack stack);
    /// Empty when the writer is to end.
    std::optional<Report> TakeNext();
    void WriteAll();

    WorkerPool& workers_;
    std::mutex mutex_;
    std::deque<Report> pending_;
    bool writing_ = false;
};

}  // namespace platform
