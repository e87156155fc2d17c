#pragma once

#include <filesystem>
#include <string>

#include "platform/Services.h"

namespace platform {

/// What the phone says of itself.
class Device {
public:
    virtual ~Device() = default;

    /// Both exist and are writable. The cache may be emptied between runs.
    virtual std::filesystem::path DataFolder() const = 0;
    virtual std::filesystem::path CacheFolder() const = 0;

    /// The player's language and region, such as "es_ES" or "zh_TW"; the region, or all, may be missing.
    virtual std::string Locale() const = 0;
    /// Such as "Android OS 14 / API-34".
    virtual std::string OperatingSystem() const = 0;
    virtual std::string ProductName() const = 0;
    /// The version of this build, such as "1.0.0".
    virtual std::string AppVersion() const = 0;
    virtual bool InternetReachable() const = 0;

    /// Hands a link to the system. One that nothing can open fails quietly.
    virtual void OpenUrl(const std::string& url) = 0;
};

}  // namespace platform
