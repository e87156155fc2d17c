#pragma once

#include "engine/core/Ref.h"
#include "platform/SocialSdk.h"
#include "platform/desktop/EventLog.h"
#include "platform/desktop/Faults.h"

namespace platform {

/// Writes the events to "social_events.jsonl". The faults apply to its start.
class DesktopSocial : public SocialSdk, public Faults, engine::Tracked {
public:
    // Public, so that what was logged can be read back; writing works on a const log.
    const EventLog Events;

    explicit DesktopSocial(const std::filesystem::path& folder) : Events(folder / "social_events.jsonl") {}

    bool IsInitialized() const override { return initialized_; }
    void Initialize(std::function<void()> done) override;
    void ActivateApp() override;
    void LogAppEvent(const std::string& name, float value, const Parameters& parameters) override;
    void LogPurchase(float amount, const std::string& currency, const Parameters& parameters) override;

private:
    // Turns true when the delayed start is answered, and is not reset.
    bool initialized_ = false;
};

}  // namespace platform
