#pragma once

#include "platform/CrashReporter.h"

namespace game {

/// A logged error. It shows where the log call was made, however much later it is delivered.
class TraceException : public platform::NonFatalError {
public:
    TraceException(const std::string& message, platform::CallStack stack)
        : NonFatalError(message), _oldStackTrace(std::move(stack)) {}

    platform::CallStack Stack() const override { return _oldStackTrace; }

private:
    platform::CallStack _oldStackTrace;
};

}  // namespace game
