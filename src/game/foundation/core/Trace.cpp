/*
 * Takes the stack at the log call itself, raises the signal, and hands the crash reporter's part
 * to the service gate. A warning becomes a log line there and an error a non-fatal exception.
 */
#include "game/foundation/core/Trace.h"

#include "engine/core/Log.h"
#include "game/foundation/core/TraceException.h"
#include "game/online/services/Firebase_Template.h"

namespace game {
namespace {

void Send(Trace::Severity severity, const std::string& log, const platform::CallStack& stack) {
    auto& reporter = platform::Get<platform::CrashReporter>();
    if (severity == Trace::Severity::Warning) {
        reporter.Log("Warning: " + log + "\n", stack);
    } else {
        reporter.LogException(std::make_shared<TraceException>(log, stack));
    }
}

}  // namespace

void Trace::LogWarning(std::string_view log) {
    Report(Severity::Warning, std::string(log));
}

void Trace::LogError(std::string_view log) {
    Report(Severity::Error, std::string(log));
}

void Trace::Assert(bool assertion, std::string_view log) {
    if (!assertion) LogError(log);
}

void Trace::Report(Severity severity, const std::string& log) {
    // Captured before the gate, since the action may run later from another call path; the copies
    // in its closure outlive this call.
    const auto stack = platform::CallStack::Capture("game::Trace::");
    engine::Log::Guard([&] {
        OnReport.Raise(severity, log);
        Firebase_Template::DoFirebaseAction([=] { Send(severity, log, stack); });
    });
}

}  // namespace game
