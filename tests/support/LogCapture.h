#pragma once

#include <string>
#include <vector>

#include "engine/core/Log.h"

namespace test {

/// Collects the warnings and errors of the engine's log while it lives.
class LogCapture {
public:
    std::vector<std::string> Lines;

    LogCapture()
        : previous_(engine::Log::SetSink([this](engine::Log::Level level, std::string_view line) {
              if (level != engine::Log::Level::Info) Lines.emplace_back(line);
          })) {}
    LogCapture(const LogCapture&) = delete;
    ~LogCapture() { engine::Log::SetSink(std::move(previous_)); }

private:
    engine::Log::Sink previous_;
};

}  // namespace test
