/*
 * Sends each line to the current sink or, without one, to standard error. One mutex guards the
 * sink and the output, while each thread has its own least level, read without the lock.
 */
#include "engine/core/Log.h"

#include <iostream>
#include <mutex>
#include <utility>

#include "engine/core/LogFilter.h"

namespace engine::Log {
namespace {

std::mutex mutex;
Sink currentSink;
thread_local Level leastLevel = Level::Info;

void Write(Level level, std::string_view message) {
    if (level < leastLevel) return;
    // Held while the sink runs, and not recursive, so a sink must neither log nor call `SetSink`.
    const std::scoped_lock lock(mutex);
    if (currentSink) {
        currentSink(level, message);
    } else if (level != Level::Info) {
        std::cerr << (level == Level::Error ? "error: " : "warning: ") << message << '\n';
    }
}

}  // namespace

void Info(std::string_view message) {
    Write(Level::Info, message);
}

void Warning(std::string_view message) {
    Write(Level::Warning, message);
}

void Error(std::string_view message) {
    Write(Level::Error, message);
}

Sink SetSink(Sink sink) {
    const std::scoped_lock lock(mutex);
    return std::exchange(currentSink, std::move(sink));
}

Filter::Filter(Level least) : previous_(std::exchange(leastLevel, least)) {}

Filter::~Filter() {
    leastLevel = previous_;
}

}  // namespace engine::Log
