/*
 * Events are appended as one JSON object each and read back as short lines of text.
 */
#include "platform/desktop/EventLog.h"

#include "engine/core/Time.h"

namespace platform {

using engine::Json;

void EventLog::Write(const std::string& name, const Json& parameters) const {
    const std::int64_t time = std::chrono::system_clock::to_time_t(engine::Time::WallClock());
    File.Append(Json::EmptyObject().Set("time", time).Set("name", name).Set("parameters", parameters));
}

std::vector<std::string> EventLog::Summary() const {
    std::vector<std::string> lines;
    for (const Json& event : File.ReadAll()) {
        std::string& line = lines.emplace_back(event["name"].AsString().value_or(""));
        for (const auto& [key, value] : event["parameters"].Members()) {
            // A text is added bare and any other value as its JSON: an event "purchase" with
            // "value" 0.99 reads "purchase value=0.99".
            line += ' ' + key + '=' + value.AsString().value_or(value.Dump());
        }
    }
    return lines;
}

}  // namespace platform
