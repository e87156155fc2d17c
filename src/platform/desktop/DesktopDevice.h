#pragma once

#include <vector>

#include "platform/Device.h"
#include "platform/desktop/DeviceOptions.h"

namespace platform {

/// Keeps the data folder to itself for as long as it lives.
class DesktopDevice : public Device {
public:
    // The answers, which a test may change.
    std::string LocaleName;
    std::string SystemText = "Android OS 14 / API-34";
    bool Online;

    /// Every link that was handed over, oldest first.
    std::vector<std::string> OpenedUrls;

    /// Throws `std::runtime_error`, with a line for the player, when a folder is unwritable or in use.
    explicit DesktopDevice(const DeviceOptions& options);
    DesktopDevice(const DesktopDevice&) = delete;
    ~DesktopDevice() override;

    std::filesystem::path DataFolder() const override { return data_; }
    std::filesystem::path CacheFolder() const override { return cache_; }
    std::string Locale() const override { return LocaleName; }
    std::string OperatingSystem() const override { return SystemText; }
    std::string ProductName() const override { return "Klondike"; }
    std::string AppVersion() const override { return Version(); }
    bool InternetReachable() const override { return Online; }
    void OpenUrl(const std::string& url) override;

    /// Starts a program of the desktop, without a shell, and does not wait for it; a thread of its own reaps
    /// it when it ends. Its failure goes unnoticed. Without a display nothing is started.
    void Launch(std::vector<std::string> command);

    static std::string Version();

private:
    std::filesystem::path data_;
    std::filesystem::path cache_;
    int lock_;
    bool hasDisplay_;
};

}  // namespace platform
