#pragma once

#include <functional>

#include "platform/Services.h"

namespace platform {

enum class DependencyStatus { Available, UnavailableDisabled, UnavailableOther };

constexpr const char* NameOf(DependencyStatus status) {
    switch (status) {
        case DependencyStatus::Available: return "Available";
        case DependencyStatus::UnavailableDisabled: return "UnavailableDisabled";
        default: return "UnavailableOther";
    }
}

/// Must succeed before crash reports, analytics or remote configuration are used.
class ServiceCheck {
public:
    virtual ~ServiceCheck() = default;

    /// `done` is called once, on a worker thread.
    virtual void CheckAndFixDependencies(std::function<void(DependencyStatus)> done) = 0;
};

}  // namespace platform
