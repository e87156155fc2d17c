#pragma once

#include "platform/desktop/JsonLinesFile.h"

namespace platform {

/// Where a stand-in keeps the events that a real service would be sent. A line has "time" (Unix seconds),
/// "name" and "parameters".
class EventLog {
public:
    const JsonLinesFile File;

    explicit EventLog(std::filesystem::path file) : File(std::move(file)) {}

    /// An event that cannot be written is lost.
    void Write(const std::string& name, const engine::Json& parameters) const;
    /// Oldest first, each as its name followed by " key=value" for every parameter.
    std::vector<std::string> Summary() const;
};

}  // namespace platform
