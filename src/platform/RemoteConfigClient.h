#pragma once

#include <chrono>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "platform/Services.h"

namespace platform {

struct ConfigValue {
    /// `Static` is the empty value of an unknown key.
    enum class Origin { Static, Remote, Default };

    std::string Text;
    Origin Source = Origin::Static;
};

struct FetchInfo {
    /// Of the last fetch that succeeded.
    engine::Time::WallTime FetchTime;
    /// Why the last fetch failed; empty when it did not.
    std::string FailureReason;
    /// Until then a fetch is answered from the values kept.
    engine::Time::WallTime ThrottledEndTime;
};

/// The remote-configuration service. A key reads as its activated value, else as its default.
/// Main thread only.
class RemoteConfigClient {
public:
    virtual ~RemoteConfigClient() = default;

    virtual void SetDefaults(std::map<std::string, std::string> defaults) = 0;
    /// Asks the service, unless the values kept from an earlier fetch are younger than `maxAge`. `ended` is
    /// called once, whatever the result, and perhaps before this returns.
    virtual void Fetch(std::chrono::seconds maxAge, std::function<void()> ended) = 0;
    /// Makes the values last fetched the ones that are read.
    virtual void Activate() = 0;

    virtual std::vector<std::string> Keys() const = 0;
    virtual ConfigValue GetValue(const std::string& key) const = 0;
    virtual FetchInfo Info() const = 0;
};

}  // namespace platform
