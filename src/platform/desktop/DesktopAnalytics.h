#pragma once

#include "platform/AnalyticsClient.h"
#include "platform/desktop/EventLog.h"

namespace platform {

/// Writes the events to "analytics.jsonl".
class DesktopAnalytics : public AnalyticsClient {
public:
    const EventLog Events;
    /// Every event is lost.
    bool Fail = false;

    explicit DesktopAnalytics(const std::filesystem::path& folder) : Events(folder / "analytics.jsonl") {}

    void LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) override;
};

}  // namespace platform
