#pragma once

#include <exception>
#include <functional>
#include <string>
#include <string_view>

/// The engine's own log, for developers. Warnings and errors go to standard error. Any thread may log.
namespace engine::Log {

enum class Level { Info, Warning, Error };
using Sink = std::function<void(Level, std::string_view)>;

void Info(std::string_view message);
void Warning(std::string_view message);
void Error(std::string_view message);

/// Sends every line to `sink` instead, and returns the sink that it replaces. Empty restores the default.
Sink SetSink(Sink sink);

/// How the line of an exception that `Guard` caught begins.
inline constexpr std::string_view kUnhandled = "Unhandled exception: ";

/// Runs `work`; an exception that leaves it is logged and goes no further.
template <class F>
void Guard(F&& work) {
    try {
        work();
    } catch (const std::exception& failure) {
        Error(std::string(kUnhandled) + failure.what());
    }
}

}  // namespace engine::Log
