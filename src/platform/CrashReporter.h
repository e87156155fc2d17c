#pragma once

#include <memory>
#include <stdexcept>
#include <string>

#include "platform/CallStack.h"
#include "platform/Services.h"

namespace platform {

/// A fault that the game outlives.
struct NonFatalError : std::runtime_error {
    using std::runtime_error::runtime_error;

    /// Where it arose; empty when that is not known. May be asked on any thread.
    virtual CallStack Stack() const { return {}; }
};

/// Collects what went wrong on the players' devices. Its operations neither block nor throw.
class CrashReporter {
public:
    virtual ~CrashReporter() = default;

    /// Logs `line` with the frames of `stack`.
    virtual void Log(std::string line, CallStack stack) = 0;
    virtual void LogException(std::shared_ptr<const NonFatalError> error) = 0;
};

/// For a fault of the configuration that the game expects and outlives. It does not wait for the service
/// gate.
inline void ReportNonFatal(const std::string& message) {
    Get<CrashReporter>().LogException(std::make_shared<NonFatalError>(message));
}

}  // namespace platform
