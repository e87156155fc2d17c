#pragma once

#include "platform/ServiceCheck.h"
#include "platform/desktop/Faults.h"
#include "platform/desktop/WorkerPool.h"

namespace platform {

/// The desktop's services need nothing installed, so the check succeeds unless it is told to fail.
class DesktopServiceCheck : public ServiceCheck, public Faults {
public:
    explicit DesktopServiceCheck(WorkerPool& workers) : workers_(workers) {}

    void CheckAndFixDependencies(std::function<void(DependencyStatus)> done) override {
        const auto status = Fail ? DependencyStatus::UnavailableOther : DependencyStatus::Available;
        const auto check = [this, status, done = std::move(done)] {
            workers_.Run([status, done](std::stop_token) { done(status); });
        };
        Delay > 0 ? Deliver(check) : check();
    }

private:
    WorkerPool& workers_;
};

}  // namespace platform
