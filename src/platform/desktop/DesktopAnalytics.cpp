/*
 * Gathers an event's parameters into one JSON object and writes it to the event log under the
 * event's name.
 */
#include "platform/desktop/DesktopAnalytics.h"

namespace platform {

void DesktopAnalytics::LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) {
    if (Fail) return;
    engine::Json members = engine::Json::EmptyObject();
    for (const AnalyticsParameter& parameter : parameters) {
        // The visit passes `Set` the type that the parameter holds, so a number does not become
        // text on the way.
        std::visit([&](const auto& value) { members.Set(parameter.Name, value); }, parameter.Value);
    }
    Events.Write(name, members);
}

}  // namespace platform
