#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "platform/Services.h"

namespace platform {

struct AnalyticsParameter {
    std::string Name;
    std::variant<std::string, int, std::int64_t, double> Value;
};

/// The analytics service. Sending never fails its caller. Main thread only.
class AnalyticsClient {
public:
    // The standard screen-view event and its parameters.
    static constexpr const char* kScreenView = "screen_view";
    static constexpr const char* kScreenName = "screen_name";
    static constexpr const char* kScreenClass = "screen_class";

    virtual ~AnalyticsClient() = default;

    virtual void LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) = 0;
};

}  // namespace platform
