#pragma once

#include <vector>

#include "platform/Http.h"
#include "platform/desktop/Faults.h"

namespace platform {

class Device;
class WorkerPool;

/// Real requests, through libcurl. They fail while the device is offline, and those that are still under
/// way when the workers stop are never answered.
class DesktopHttp : public Http, public Faults {
public:
    /// Every address that was asked for, oldest first.
    std::vector<std::string> RequestedUrls;

    DesktopHttp(const Device& device, WorkerPool& workers) : device_(device), workers_(workers) {}

    void Get(HttpRequest request, std::function<void(const HttpResponse&)> done) override;

private:
    const Device& device_;
    WorkerPool& workers_;
};

}  // namespace platform
